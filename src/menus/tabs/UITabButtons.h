#pragma once

#include "menus/tabs/UITab.h"

namespace plinkary {

/// What tells one tab from another.
struct TabLook {
    /// The item's name.
    std::string name;
    std::string picture;
    std::string key;
};

/// The row of tabs, one for each page. A touch only asks for the page: the focus follows once the menu has moved.
class UITabButtons final : public Component {
public:
    void AddTabButton(const TabLook& look);
    void OnShowTabButtonAtIdx(int idx);
    void SetLockButton(int idx, bool locked) { _tabs.at(idx)->SetLock(locked); }
    void SetNotificationButton(int idx, bool notification) { _tabs.at(idx)->SetNotification(notification); }

    /// A tab other than the focused one has been touched.
    Signal<int> onTouch;

private:
    std::vector<Handle<UITab>> _tabs;
    int _currentIdxButtonFocus = -1;
};

} // namespace plinkary
