#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/Child.h"
#include "round/screen/dice/Dice.h"

namespace plinkary {

/// A die that is thrown onto the screen and lands on a letter.
class DiceController final : public Component {
public:
    void SetDiceLetter(std::string_view letter) { _diceModel->SetDiceLetter(letter); }

    void PlayAppearAnim() {
        _animator->SetTrigger("appear");
        After(1.5s, [this] { onFinishRoll(); });
    }

    Callback<> onFinishRoll;

private:
    Child<Dice> _diceModel{this, "die"};
    Child<Animator> _animator{this, "throwAnimator"};
};

} // namespace plinkary
