/*
 * Works a control's "value" within its "from" and "to", and tells listeners of moves.
 */
#include "engine/widgets/Slider.h"

#include "foundation/json/Json.h"

namespace plinkary {

void Slider::Awake() {
    ExpectControl("Slider", "share");
    GetNode().On("moved", {this, [this] { onValueChanged.Emit(GetValue()); }});
}

float Slider::GetValue() const {
    return GetNode().Get<float>("value");
}

void Slider::SetValue(float value) {
    const float before = GetValue();
    SetValueWithoutNotify(value);
    // Compared after clamping: at 10 in a range of 0 to 10, setting 15 raises nothing.
    if (GetValue() != before) {
        onValueChanged.Emit(GetValue());
    }
}

void Slider::SetValueWithoutNotify(float value) {
    // A range may run backwards, but clamp needs the lower bound first.
    const auto [low, high] = std::minmax({GetNode().Get<float>("from"), GetNode().Get<float>("to")});
    GetNode().Set("value", std::clamp(value, low, high));
}

void Slider::SetRange(float from, float to) {
    GetNode().Set("from", from);
    GetNode().Set("to", to);
    // Pulls the old value into the new range, silently.
    SetValueWithoutNotify(GetValue());
}

} // namespace plinkary
