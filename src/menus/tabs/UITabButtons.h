#pragma once

#include "menus/tabs/UITab.h"

namespace plinkary {

/// What tells one tab from another.
struct TabLook {
    /// The item's name.
    std::string name;
    std::string picture;
    std::string key;
    /// Shown instead of the key's text when not empty.
    std::string caption;
};

/// The row of tabs, one for each page. A touch only asks for the page: the focus follows once the menu has moved.
/// The focused tab is drawn over the others, moved by `deltaPosition` and enlarged by `deltaSize`; the template's
/// "tabs" row may set each, and the tab to ask for at first.
class UITabButtons final : public Component {
public:
    struct Offset {
        float x = 20;
        float y = 20;
        bool IsZero() const { return x == 0 && y == 0; }
    };

    void AddTabButton(const TabLook& look);
    /// Once the tabs are added: asks for the default tab, unless it is the first.
    void Init();
    /// An index without a tab is ignored by these three.
    void OnShowTabButtonAtIdx(int idx);
    void SetLockButton(int idx, bool locked);
    void SetNotificationButton(int idx, bool notification);

    /// A tab other than the focused one has been touched.
    Signal<int> onTouch;

    /// -1 for none.
    int defaultButtonAtFirst = -1;
    Offset deltaPosition;
    Offset deltaSize;
    bool rearrangeButtons = true;

private:
    void Awake() override;
    void OnSetHighLightButton(int idx);
    bool HasTab(int idx) const { return idx >= 0 && idx < std::ssize(_tabs); }

    std::vector<Handle<UITab>> _tabs;
    int _currentIdxButtonFocus = -1;
};

} // namespace plinkary
