/*
 * Builds the row of tabs, reports touches by index and moves the highlight when told to. Tabs are
 * added first, then `Init` may ask for the default one.
 */
#include "menus/tabs/UITabButtons.h"

#include "engine/scene/Templates.h"
#include "foundation/json/Json.h"

namespace plinkary {

void UITabButtons::AddTabButton(const TabLook& look) {
    UITab& tab = Instantiate<UITab>(GetNode());
    tab.GetNode().SetName(look.name);
    tab.GetNode().Set("picture", look.picture);
    tab.GetNode().Set("key", look.key);
    tab.GetNode().Set("caption", look.caption);
    // The index is taken before the tab is stored, so it equals the tab's place in `_tabs`: 0 for
    // the first, 1 for the next.
    tab.button->onClick.Connect(this, [this, idx = static_cast<int>(_tabs.size())] {
        if (idx != _currentIdxButtonFocus) {
            onTouch.Emit(idx);
        }
    });
    _tabs.emplace_back(&tab);
}

void UITabButtons::Awake() {
    const Node& row = GetNode();
    // Each member is its own fallback, so a key the row lacks leaves the value as it was.
    defaultButtonAtFirst = row.GetOr("defaultTab", defaultButtonAtFirst);
    deltaPosition = {row.GetOr("deltaPositionX", deltaPosition.x), row.GetOr("deltaPositionY", deltaPosition.y)};
    deltaSize = {row.GetOr("deltaSizeX", deltaSize.x), row.GetOr("deltaSizeY", deltaSize.y)};
    rearrangeButtons = row.GetOr("rearrangeButtons", rearrangeButtons);
}

void UITabButtons::Init() {
    // The first tab is the menu's own start; only a later one is asked for here.
    if (defaultButtonAtFirst > 0 && HasTab(defaultButtonAtFirst)) {
        // The highlight moves before the signal, so listeners already find the default tab
        // focused.
        OnSetHighLightButton(defaultButtonAtFirst);
        onTouch.Emit(defaultButtonAtFirst);
    }
}

void UITabButtons::OnShowTabButtonAtIdx(int idx) {
    if (HasTab(idx)) {
        OnSetHighLightButton(idx);
    }
}

void UITabButtons::SetLockButton(int idx, bool locked) {
    if (HasTab(idx)) {
        _tabs[idx]->SetLock(locked);
    }
}

void UITabButtons::SetNotificationButton(int idx, bool notification) {
    if (HasTab(idx)) {
        _tabs[idx]->SetNotification(notification);
    }
}

void UITabButtons::OnSetHighLightButton(int idx) {
    _currentIdxButtonFocus = idx;
    // Every tab is written, which also undoes the previous focus. With three tabs, `idx` 1 and the
    // default offsets, tab 1 is lifted and enlarged by 20 while tabs 0 and 2 return to 0.
    for (int other = 0; other < std::ssize(_tabs); ++other) {
        Node& tab = _tabs[other]->GetNode();
        const bool focused = other == idx;
        if (rearrangeButtons) {
            tab.Set("z", focused ? 1 : 0);
        }
        tab.Set("liftX", focused ? deltaPosition.x : 0.f);
        tab.Set("liftY", focused ? deltaPosition.y : 0.f);
        tab.Set("growWidth", focused ? deltaSize.x : 0.f);
        tab.Set("growHeight", focused ? deltaSize.y : 0.f);
        // A request only: a locked or notified tab keeps that state, though it is still lifted and
        // enlarged.
        _tabs[other]->SetState(focused ? UITab::State::Active : UITab::State::InActive);
    }
}

} // namespace plinkary
