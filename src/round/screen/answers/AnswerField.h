#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"

#include <string>
#include <utility>
#include <vector>

namespace plinkary {

/// Where the player types: the text field with its confirm button.
class AnswerField final : public Component {
public:
    /// The return key or the confirm button, while the field is open.
    Signal<const std::string&> onSubmit;

    /// An open field has the focus, and with it the soft keyboard.
    void SetOpen(bool open);
    /// Until the field first opens, it takes the focus and keeps what is typed. Each return key meanwhile ends an
    /// answer that waits in `TakeHeldAnswers`, as the clock does not run yet.
    void HoldKeys();
    bool IsHoldingKeys() const { return _holdingKeys; }
    std::vector<std::string> TakeHeldAnswers() { return std::exchange(_heldAnswers, {}); }
    std::string GetText() const { return _inputField->GetText(); }
    void SetText(std::string_view text);
    /// Leaves only the first letter.
    void Clear();
    /// Every entry starts with it. The empty text removes it.
    void SetFirstLetter(std::string letter);
    /// Tells that there is nothing to submit.
    void FlashConfirm();

private:
    void Awake() override;
    void Submit();

    Child<TextField> _inputField{this, "answerInput"};
    Child<Button> _buttonConfirmInput{this, "submit"};

    std::string _firstLetter;
    std::vector<std::string> _heldAnswers;
    Tween _flash;
    bool _open = false;
    bool _holdingKeys = false;
};

} // namespace plinkary
