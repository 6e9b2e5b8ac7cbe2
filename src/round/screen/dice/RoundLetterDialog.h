#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "round/screen/dice/DiceController.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

/// Rolls the die for a letter round. It hides with the letter that the die shows.
class RoundLetterDialog final : public BaseScreen {
public:
    /// Every answer starts with the letter.
    struct Parameter {
        std::string letter;
    };

    /// With a message of its own, in which "{0}" is the letter.
    struct ParameterV2 {
        std::string letter;
        int messageKey = 0;
    };

    void OnSetup(const Param& param) override;
    Routine TransitionEnter(Param param) override;
    Routine TransitionExit(Param param) override;

private:
    void Awake() override;
    void Announce(const std::string& letter, int messageKey);
    void ButtonOk();

    Child<Animator> _animator{this, "animator"};
    Child<DiceController> _diceController{this, "throw"};
    Child<Label> _labelMessage{this, "message"};
    Child<Button> _ok{this, "ok"};

    std::string _targetLetter;
};

} // namespace plinkary
