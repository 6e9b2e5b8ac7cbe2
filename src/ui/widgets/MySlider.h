#pragma once

#include "engine/widgets/ProgressBar.h"

namespace plinkary {

/// A ProgressBar that shows a count-down on itself.
class MySlider final : public ProgressBar {
public:
    void SetLabel(std::string_view text) { SetText(text); }
};

} // namespace plinkary
