#include "menus/tabs/UITabButtons.h"

#include "engine/scene/Templates.h"
#include "foundation/json/Json.h"

namespace plinkary {

void UITabButtons::AddTabButton(const TabLook& look) {
    UITab& tab = Instantiate<UITab>(GetNode());
    tab.GetNode().SetName(look.name);
    tab.GetNode().Set("picture", look.picture);
    tab.GetNode().Set("key", look.key);
    tab.button->onClick.Connect(this, [this, idx = static_cast<int>(_tabs.size())] {
        if (idx != _currentIdxButtonFocus) {
            onTouch.Emit(idx);
        }
    });
    _tabs.emplace_back(&tab);
}

void UITabButtons::OnShowTabButtonAtIdx(int idx) {
    _currentIdxButtonFocus = idx;
    for (int other = 0; other < std::ssize(_tabs); ++other) {
        _tabs[other]->SetState(other == idx ? UITab::State::Active : UITab::State::InActive);
    }
}

} // namespace plinkary
