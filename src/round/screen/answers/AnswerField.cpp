/*
 * Passes typed text on as answers once the field is open, and stores it while keys are held before
 * that. A submission in neither state is dropped.
 */
#include "round/screen/answers/AnswerField.h"

#include "foundation/json/Json.h"

namespace plinkary {

void AnswerField::Awake() {
    _inputField->onSubmit.Connect(this, &AnswerField::Submit);
    _buttonConfirmInput->onClick.Connect(this, &AnswerField::Submit);
}

void AnswerField::SetOpen(bool open) {
    _open = open;
    // Opening ends the holding, while closing a field that has not opened yet leaves it in force.
    _holdingKeys = _holdingKeys && !open;
    GetNode().Set("open", open);
    _inputField->SetFocus(open);
}

void AnswerField::HoldKeys() {
    if (!_open) {
        _holdingKeys = true;
        _inputField->HoldKeys();
    }
}

void AnswerField::SetText(std::string_view text) {
    _inputField->SetText(text);
}

void AnswerField::Clear() {
    SetText(_firstLetter);
}

void AnswerField::SetFirstLetter(std::string letter) {
    _firstLetter = std::move(letter);
    Clear();
}

void AnswerField::FlashConfirm() {
    constexpr Seconds fadeTime = 0.16s;
    _flash.Kill();
    _buttonConfirmInput->GetNode().SetAlpha(1);
    _flash = Tween::Fade(this, _buttonConfirmInput, 0, fadeTime).SetEase(Ease::Linear).SetLoops(6, LoopType::Yoyo);
}

void AnswerField::Submit() {
    // With "S" as first letter, a held "Sun" is stored and the field returns to "S"; "S" alone is
    // ignored.
    if (_open) {
        onSubmit.Emit(_inputField->GetText());
    } else if (_holdingKeys && _inputField->GetText() != _firstLetter) {
        _heldAnswers.push_back(_inputField->GetText());
        Clear();
    }
}

} // namespace plinkary
