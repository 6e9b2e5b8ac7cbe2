#pragma once

#include "engine/widgets/Widget.h"

namespace plinkary {

/// A ProgressBar or ProgressRing.
class ProgressBar : public Widget {
public:
    /// From 0 to 1. The outcome of dividing by zero counts as empty or full.
    void SetValue(float value);
    float GetValue() const;
    void SetFillColor(Color color);
    /// A bar only.
    void SetText(std::string_view text);

protected:
    void Awake() override;
};

} // namespace plinkary
