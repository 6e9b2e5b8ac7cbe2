/*
 * Exposes a control's "checked" as a bool; onValueChanged is raised both by the control's
 * "toggled" and by SetIsOn, which emits it after storing the value.
 */
#include "engine/widgets/Toggle.h"

#include "foundation/json/Json.h"

namespace plinkary {

void Toggle::Awake() {
    ExpectControl("Toggle", "checked");
    GetNode().On("toggled", {this, [this] { onValueChanged.Emit(IsOn()); }});
}

bool Toggle::IsOn() const {
    return GetNode().Get<bool>("checked");
}

void Toggle::SetIsOn(bool on) {
    if (on != IsOn()) {
        SetIsOnWithoutNotify(on);
        onValueChanged.Emit(on);
    }
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    GetNode().Set("checked", on);
}

} // namespace plinkary
