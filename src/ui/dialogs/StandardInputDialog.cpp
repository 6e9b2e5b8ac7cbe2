/*
 * Asks for one line of text and keeps a copy of the request in `_input`, because its callbacks are
 * needed long after OnSetup. Submitting from the field presses the accept button, so both routes
 * reach OnAccept. That either runs `onAccept` and closes, or goes through Refuse and leaves the
 * dialog open for another try.
 */
#include "ui/dialogs/StandardInputDialog.h"

namespace plinkary {

void StandardInputDialog::Awake() {
    _field->onValueChanged.Connect(this, &StandardInputDialog::OnInputChanged);
    _field->onSubmit.Connect(_accept.Get(), &Button::Press);
    _accept->onClick.Connect(this, &StandardInputDialog::OnAccept);
    _reject->onClick.Connect(this, &StandardInputDialog::OnReject);
}

void StandardInputDialog::OnSetup(const Param& param) {
    const auto* const askName = param.As<StandardInputAskName>();
    // Copying a `StandardInputAskName` keeps its `StandardInput` part, which holds everything the
    // handlers read.
    _input = askName ? *askName : Require<StandardInput>(param);
    SetUpTexts();
    _reject->SetActive(!askName);
    // The name variant leaves the template's label line as it is.
    if (!askName) {
        _label->SetActive(!_input.label.empty());
    }
    if (!askName) {
        _field->SetCharacterLimit(_input.characterLimit);
        _field->SetPlaceholder(_input.placeHolder);
        OnInputChanged();
    }
}

void StandardInputDialog::OnTransitionEnter(const Param&) {
    _field->SetFocus(true);
}

void StandardInputDialog::SetUpTexts() {
    _header->SetText(_input.header);
    if (!_input.label.empty()) {
        _label->SetText(_input.label);
    }
    _field->SetText(_input.defaultValue);
    if (!_input.textAccept.empty()) {
        _accept->SetText(_input.textAccept);
    }
    if (!_input.textReject.empty()) {
        _reject->SetText(_input.textReject);
    }
}

void StandardInputDialog::OnInputChanged() {
    _accept->SetInteractable(_input.bounceEffect || !_field->GetText().empty());
    _error->SetText("");
}

void StandardInputDialog::OnAccept() {
    const std::string text = _field->GetText();
    const std::string error = _input.checkToAccept && _input.onAccept ? _input.checkToAccept(text) : "";
    // With `bounceEffect` an empty text is refused even when the check has no objection; the error
    // line then stays blank.
    if (!error.empty() || (_input.bounceEffect && text.empty())) {
        Refuse(error);
        return;
    }
    _input.onAccept(text);
    Close();
}

void StandardInputDialog::OnReject() {
    _input.onReject();
    Close();
}

void StandardInputDialog::Refuse(const std::string& error) {
    _field->SetText("");
    // This must come before the error is set, because OnInputChanged blanks the error line.
    OnInputChanged();
    _error->SetText(error);
    if (_input.bounceEffect) {
        _animator->SetTrigger("bounce");
    }
}

} // namespace plinkary
