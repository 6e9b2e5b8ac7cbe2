/*
 * Holds no state of its own: setters write the node's properties, and the value is read back from
 * there.
 */
#include "engine/widgets/ProgressBar.h"

#include "foundation/json/Json.h"

namespace plinkary {

void ProgressBar::Awake() {
    ExpectControl("ProgressBar", "fillColor");
}

void ProgressBar::SetValue(float value) {
    // `std::clamp` would pass NaN through, so 0/0 is caught first; 3/0, being infinite, clamps to
    // 1.
    GetNode().Set("value", std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f));
}

float ProgressBar::GetValue() const {
    return GetNode().Get<float>("value");
}

void ProgressBar::SetFillColor(Color color) {
    GetNode().Set("fillColor", color);
}

void ProgressBar::SetText(std::string_view text) {
    GetNode().Set("text", text);
}

} // namespace plinkary
