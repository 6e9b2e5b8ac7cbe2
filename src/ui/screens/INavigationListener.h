#pragma once

#include <string>

namespace plinkary {

/// The navigation bar as its tab screens see it: their parameter.
class INavigationListener {
public:
    virtual ~INavigationListener() = default;
    /// Switches to the tab of the screen with that UI name; an unknown name does nothing.
    virtual void OnItemOpenUi(const std::string& name) = 0;
    /// One step back through the tabs opened before.
    virtual void OnItemBackKey() = 0;
    /// Like `OnItemOpenUi`, for those outside the bar: nothing while the bar is hidden.
    virtual void OpenUi(const std::string& name) = 0;
};

} // namespace plinkary
