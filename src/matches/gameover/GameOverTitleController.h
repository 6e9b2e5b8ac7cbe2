#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/Child.h"
#include "engine/scene/CopiesInOrder.h"
#include "engine/widgets/Label.h"

namespace plinkary {

/// One letter tile of a title.
class TitleLetter final : public Component {
public:
    void Setup(const std::string& letter, int index);
    void Play(std::string_view trigger) { _animator->SetTrigger(trigger); }

private:
    Child<Label> _letter{this, "letter"};
    Child<Animator> _animator{this, "animator"};
};

/// A word that comes in letter by letter. Its template's `colorPalate` colours them in turn.
class GameOverTitleController final : public Component {
public:
    void Setup(std::string_view word);
    Routine PlayAppearAnim();
    /// A draw's entrance: the two halves of the word run into each other.
    void PlayLetterAppearAnim();
    Routine PlayShortBlinkLetterAnim();
    void PlayDisappearAnim() { PlayAll("disappear"); }

private:
    /// All of them, made at once if need be.
    const std::vector<Handle<TitleLetter>>& Letters();
    void PlayAll(std::string_view trigger);
    Routine PlayInTurn(std::string trigger);

    CopiesInOrder<TitleLetter> _letters;
};

} // namespace plinkary
