#pragma once

namespace plinkary {

/// The navigation bar as the screens of its tabs see it. It passes itself to them as their parameter.
class INavigationListener {
public:
    virtual ~INavigationListener() = default;
    /// Goes back through the bar's history of tabs.
    virtual void OnItemBackKey() = 0;
};

} // namespace plinkary
