/*
 * Collects one text and passes it to `onSubmit`, or reports a cancel through `onUserCanceled`, and
 * hides itself after either. OnShow stores the parameter first, since both callbacks are read from
 * `_parameter` when the player acts.
 */
#include "ui/dialogs/StandardInputScreen.h"

namespace plinkary {

void StandardInputScreen::Awake() {
    _field->onValueChanged.Connect(this, &StandardInputScreen::OnValueChanged);
    _field->onSubmit.Connect(this, &StandardInputScreen::UserSubmit);
    _submit->onClick.Connect(this, &StandardInputScreen::UserSubmit);
    _cancel->onClick.Connect(this, &StandardInputScreen::UserCancel);
}

void StandardInputScreen::OnShow(const Param& param) {
    const auto* const parameter = param.As<Parameter>();
    if (!parameter) {
        Hide();
        return;
    }
    _parameter = *parameter;
    _title->SetText(_parameter.title);
    _field->SetPlaceholder(_parameter.placeholder);
    _field->SetFocus(true);
    // Sets the submit button from what the field holds now, so it starts disabled if the field is
    // empty.
    OnValueChanged(_field->GetText());
}

void StandardInputScreen::OnValueChanged(const std::string& text) {
    _submit->SetInteractable(!text.empty());
}

void StandardInputScreen::UserSubmit() {
    _field->SetFocus(false);
    _parameter.onSubmit(_field->GetText());
    Hide();
}

void StandardInputScreen::UserCancel() {
    _parameter.onUserCanceled();
    Hide();
}

} // namespace plinkary
