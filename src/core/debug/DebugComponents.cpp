/*
 * Decides whether scene items show, from properties of their nodes and the debug switches, and
 * ties a toggle to the main switch.
 */
#include "core/debug/DebugComponents.h"

#include "core/debug/DebugMode.h"

namespace plinkary {

bool ActiveByDebug::AllowActive() const {
    return GetNode().GetOr("activeInProduction", false);
}

bool ActiveByDebugMode::AllowActive() const {
    const Node& node = GetNode();
    if (!DebugMode::DebugEnable()) {
        return node.GetOr("activeInNormalMode", false);
    }
    return node.GetOr("activeInDebugMode", false) &&
           (!DebugMode::PretendProductionMode() || node.GetOr("activeInPretendProductionMode", true));
}

void ActiveByDebugMode::Awake() {
    // The signal reports changes only, so Apply must also run once here to set the first state.
    DebugMode::OnDebugModeChanged().Connect(this, &ActiveByDebugMode::Apply);
    Apply();
}

void ToggleDebugMode::Start() {
    // Set before connecting, so that showing the stored state is not itself taken for a change.
    _toggle->SetIsOn(DebugMode::DebugEnable());
    _toggle->onValueChanged.Connect(this, &DebugMode::SetDebugEnable);
}

} // namespace plinkary
