#pragma once

#include <string>

namespace plinkary {

/// A label or control as a person sees it.
struct ScreenItem {
    std::string name;
    std::string text;
    /// A tap on it would reach a control that is switched on.
    bool tappable = false;
    /// Part of its text is missing or lies off the screen.
    bool cut = false;
};

} // namespace plinkary
