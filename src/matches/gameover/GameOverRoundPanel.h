/*
 * Declares the component that shows one round's result, where Setup fills the labels and win
 * flags, and the animation methods share Play, which sets a speed and fires a trigger.
 */
#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"

namespace plinkary {

class LocalizationSystem;

/// One round's line on the game-over screen.
class GameOverRoundPanel final : public Component {
public:
    void Setup(int roundIndex, std::string_view roundName, int leftScore, int rightScore);
    // Passes speed 1 explicitly, because the animator's speed is otherwise left over from the
    // previous Play.
    void PlayInitAnim() { Play("init", 1); }
    void PlayAppearAnim(float speed) { Play("appear", speed); }
    void PlayDisppearAnim(float speed) { Play("disappear", speed); }

private:
    void Play(std::string_view trigger, float speed);

    Inject<LocalizationSystem> _loc{this};
    Child<Animator> _animator{this, "animator"};
    Child<Label> _roundIndex{this, "lineRound"};
    Child<Label> _roundName{this, "lineCategory"};
    Child<Label> _leftScore{this, "leftScore"};
    Child<Label> _rightScore{this, "rightScore"};
};

} // namespace plinkary
