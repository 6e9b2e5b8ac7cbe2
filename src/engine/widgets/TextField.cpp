/*
 * Passes on a text control's edits, return key and loss of focus as signals, and drives its text
 * and focus through properties and calls.
 */
#include "engine/widgets/TextField.h"

#include "foundation/json/Json.h"

namespace plinkary {

void TextField::Awake() {
    ExpectControl("TextField", "placeholder");
    GetNode().On("edited", {this, [this] { onValueChanged.Emit(GetText()); }});
    GetNode().On("submitted", {this, &TextField::OnSubmitted});
    GetNode().On("focusedChanged", {this, &TextField::OnFocusChanged});
}

std::string TextField::GetText() const {
    return GetNode().Get<std::string>("text");
}

void TextField::SetText(std::string_view text) {
    GetNode().Set("text", text);
    GetNode().Call("moveCaretToEnd");
}

void TextField::SetPlaceholder(std::string_view text) {
    GetNode().Set("placeholder", text);
    GetNode().Set("placeholderKey", "");
}

void TextField::SetCharacterLimit(int limit) {
    GetNode().Set("characterLimit", limit);
}

void TextField::SetFocus(bool focused) {
    GetNode().Call(focused ? "takeFocus" : "releaseFocus");
}

void TextField::HoldKeys() {
    GetNode().Call("holdKeys");
}

bool TextField::IsFocused() const {
    return GetNode().Get<bool>("focused");
}

void TextField::OnSubmitted() {
    // Copied before emitting, so both signals carry the submitted text even if a handler of
    // onSubmit clears the field.
    const std::string text = GetText();
    onSubmit.Emit(text);
    // If a handler of onSubmit gave up the focus, OnFocusChanged reports the end of the edit, and
    // emitting here too would report it twice.
    if (IsFocused()) {
        onEndEdit.Emit(text);
    }
}

void TextField::OnFocusChanged() {
    // Gaining the focus arrives here as well, and ends nothing.
    if (!IsFocused()) {
        onEndEdit.Emit(GetText());
    }
}

} // namespace plinkary
