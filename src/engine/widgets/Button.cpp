/*
 * Turns the control's "downChanged", "held" and "tapped" into the button's own signals, and writes
 * its looks to properties of the node. A tap passes through OnTapped to Press, which checks that
 * the button is active and interactable. _held links a hold to the tap after it.
 */
#include "engine/widgets/Button.h"

#include "foundation/json/Json.h"

namespace plinkary {

void Button::Awake() {
    ExpectControl("Button", "holdSeconds");
    GetNode().On("downChanged", {this, &Button::OnDownChanged});
    GetNode().On("held", {this, &Button::OnHeld});
    GetNode().On("tapped", {this, &Button::OnTapped});
}

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        onClick.Emit();
    }
}

bool Button::IsDown() const {
    return GetNode().Get<bool>("down");
}

void Button::SetText(std::string_view text) {
    GetNode().Set("text", text);
    GetNode().Set("key", "");
}

void Button::SetKey(std::string_view key) {
    GetNode().Set("key", key);
}

void Button::SetPrice(std::string_view price) {
    GetNode().Set("price", price);
}

void Button::SetStyle(std::string_view style) {
    GetNode().Set("style", style);
}

void Button::OnDownChanged() {
    if (IsDown()) {
        // If no tap used up the last hold's mark, it is cleared here, so that this press can still
        // click.
        _held = false;
        onPointerDown.Emit();
    } else {
        onPointerUp.Emit();
    }
}

void Button::OnHeld() {
    // Without a listener the mark stays false, and the tap after a long press still clicks.
    _held = onHold.HasListeners();
    onHold.Emit();
}

void Button::OnTapped() {
    // Reading the mark also clears it, so one hold swallows one tap.
    if (!std::exchange(_held, false)) {
        Press();
    }
}

} // namespace plinkary
