/*
 * Keeps the chosen tab, the screen it presents and the bar's own visibility in step. A tap goes
 * through `Choose`, whose toggle signal leads to `OnToggleChange` and on to the presenter that
 * `_presentUi` points at: the usual one records the tab being left in `_queues`, the back-key one
 * does not. Separately, the UI manager's push and transition signals feed `_presentList` and
 * decide whether the bar slides in or out. `StartBar` presents the first tab before it connects
 * any of these signals.
 */
#include "menus/navigation/NavigationBar.h"

#include "core/debug/DebugMode.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/state/MemCached.h"
#include "ui/layers/LayerRegistry.h"
#include "ui/manager/UIManager.h"
#include "ui/transitions/TransitionNames.h"

namespace plinkary {

namespace {

constexpr Seconds slide = 0.3s;
constexpr Seconds fade = 0.2s;
constexpr Seconds grow = 0.15s;
constexpr Seconds stagger = 0.05s;

} // namespace

void NavigationBar::Awake() {
    ResetAnimationShow();
}

void NavigationBar::Start() {
    StartCoroutine(StartBar());
}

Routine NavigationBar::StartBar() {
    co_await NextFrame();
    _presentUi = &NavigationBar::PresentWithToggleChange;
    if (const UIBuilderPtr own = Builder()) {
        own->keepVisible = true;
    }
    // Comes before the toggle handlers are connected, so turning the first tab on does not present
    // its screen a second time.
    if (!_items.empty()) {
        MoveToScreen(MemCached::Get<int>(OpenTabKey, true));
    }
    for (const Handle<NavigationItem>& item : _items) {
        NavigationItem* const tab = item.Get();
        tab->onToggle.Connect(this, [this, tab](bool isOn) { OnToggleChange(*tab, isOn); });
        tab->onTapped.Connect(this, [this, tab] { Choose(*tab); });
    }
    _uiManager->onPushUI.Begin.Connect(this, &NavigationBar::OnPushOtherUI);
    _uiManager->onTransitionEnter.Begin.Connect(this, &NavigationBar::PresentUI);
    _uiManager->onTransitionExit.Begin.Connect(this, &NavigationBar::CloseUI);
    _listening = true;
    CheckDebugTimeTrial();
}

void NavigationBar::OnDestroy() {
    PlayAnimationHide();
}

// The items are a group in which one at most is on.
void NavigationBar::Choose(NavigationItem& item) {
    // The others go off before the chosen one goes on. Choosing the tab that is already on raises
    // no toggle, so nothing is presented again.
    for (const Handle<NavigationItem>& other : _items) {
        if (other.Get() != &item) {
            other->SetIsOn(false);
        }
    }
    item.SetIsOn(true);
}

void NavigationBar::MoveToScreen(int index) {
    // An index outside the list falls back to the first tab: with four items, both -1 and 7 open
    // item 0. The list itself must not be empty, which `StartBar` checks.
    if (index < 0 || index >= std::ssize(_items)) {
        index = 0;
    }
    NavigationItem& item = *_items[index];
    for (const Handle<NavigationItem>& other : _items) {
        if (other.Get() != &item) {
            other->SetIsOn(false);
        }
    }
    // Quietly, so that the first tab adds nothing to the history.
    if (!item.IsOn()) {
        item.SetIsOn(true);
    }
    _present = item.UiName();
    PresentItem(_present);
}

void NavigationBar::PresentItem(const std::string& itemName) {
    _present = itemName;
    // The cast makes the parameter carry the interface pointer, not a `NavigationBar*`.
    _uiManager->Push(*this, itemName, static_cast<INavigationListener*>(this))
        ->SetAnim(Transitions::None, Transitions::None);
}

void NavigationBar::PresentWithToggleChange(const std::string& uiName) {
    // `_present` still names the tab being left, so it has to be recorded before `PresentItem`
    // overwrites it.
    if (!_present.empty()) {
        _queues.push_back(_present);
    }
    PresentItem(uiName);
}

void NavigationBar::PresentWithBackKey(const std::string& uiName) {
    PresentItem(uiName);
}

void NavigationBar::OnToggleChange(NavigationItem& item, bool isOn) {
    // Choosing a tab also raises toggles for those going off; only the one going on presents a
    // screen.
    if (isOn && _listening) {
        (this->*_presentUi)(item.UiName());
    }
}

void NavigationBar::OnItemOpenUi(const std::string& name) {
    const auto found =
        std::ranges::find_if(_items, [&](const Handle<NavigationItem>& item) { return item->UiName() == name; });
    if (found != _items.end()) {
        Choose(**found);
    }
}

void NavigationBar::OpenUi(const std::string& name) {
    if (_isVisible) {
        OnItemOpenUi(name);
    }
}

// Going from A to B leaves A in the history. The first back key takes it out and presents A; the
// next finds the history empty and falls back to the first tab, which does nothing if that tab is
// already on.
void NavigationBar::OnItemBackKey() {
    std::string name;
    if (!_queues.empty()) {
        if (_queues.back().empty()) {
            return;
        }
        name = _queues.back();
        _queues.pop_back();
    } else if (!_items.empty()) {
        name = _items.front()->UiName();
    }
    // Swapped only for this call, since the toggle signal reaches the presenter before
    // `OnItemOpenUi` returns. With the usual presenter, going back would record the tab being left
    // and the history would never run down.
    _presentUi = &NavigationBar::PresentWithBackKey;
    OnItemOpenUi(name);
    _presentUi = &NavigationBar::PresentWithToggleChange;
}

bool NavigationBar::IsTab(const UIBuilderPtr& builder) const {
    const UIBuilderPtr own = Builder();
    return own && builder && std::ranges::find(own->children, builder) != own->children.end();
}

// Keeps the order of `_presentList`, so the last element is the one on that layer that entered
// most recently. `CheckVisible` relies on this. Handles whose UI is gone are skipped.
std::vector<BaseUI*> NavigationBar::PresentUIByLayer(std::string_view layer) const {
    std::vector<BaseUI*> found;
    for (const Handle<BaseUI>& ui : _presentList) {
        if (ui) {
            const UIBuilderPtr builder = _uiManager->FindBuilder(*ui);
            const LayerRegistry* const registry = builder ? _uiManager->FindLayerRegistry(*builder) : nullptr;
            if (registry && registry->name == layer) {
                found.push_back(ui.Get());
            }
        }
    }
    return found;
}

void NavigationBar::PresentUI(const UIBuilderPtr&, BaseUI* ui) {
    if (ui) {
        _presentList.emplace_back(ui);
    }
    StartCoroutine([this]() -> Routine {
        CheckVisible();
        co_return;
    });
}

void NavigationBar::CloseUI(const UIBuilderPtr&, BaseUI* ui) {
    // Also sweeps out handles whose UI has gone without passing through here.
    std::erase_if(_presentList, [ui](const Handle<BaseUI>& shown) { return !shown || shown.Get() == ui; });
}

void NavigationBar::CheckVisible() {
    const std::vector<BaseUI*> screens = PresentUIByLayer(Layers::Screens);
    if (!screens.empty()) {
        const bool isTab = IsTab(_uiManager->FindBuilder(*screens.back()));
        // Acts only on a change, so that entering UI does not restart an animation that is already
        // right.
        if (isTab != _isVisible) {
            SetVisible(isTab);
        }
    } else if (_isVisible) {
        SetVisible(false);
    }
}

void NavigationBar::OnPushOtherUI(const UIBuilderPtr& builder, BaseUI*) {
    const LayerRegistry* const layer = builder ? _uiManager->FindLayerRegistry(*builder) : nullptr;
    // Pushes to other layers, such as dialogs, leave the bar as it is.
    if (layer && layer->name == Layers::Screens) {
        SetVisible(IsTab(builder));
    }
}

void NavigationBar::SetVisible(bool visible) {
    CanvasGroupAttribute(GetNode().Alpha(), visible);
    if (visible) {
        PlayAnimationShow();
    } else {
        PlayAnimationHide();
    }
    // Set before the signal goes out, so a listener that asks `IsVisible` gets the new state.
    _isVisible = visible;
    OnVisibleChange.Emit(visible);
}

void NavigationBar::PlayAnimationShow() {
    _motion.Kill();
    _motion = Sequence(this);
    _motion.Append(Tween::Move(this, _parent, {0, 0}, slide)).AppendCallback([this] {
        // Runs once the bar has slid in. Items that are still faint mean it is really appearing;
        // when the bar was already in view, as on a switch between tabs, their alpha is near 1 and
        // the sound stays out.
        if (!_items.empty() && _items.front()->GetNode().Alpha() < 0.5f) {
            _gameEvent->Track(GameEvent::SFX::Appear, "Start");
        }
        for (int k = 0; k < std::ssize(_items); ++k) {
            // Each item starts 0.05s after its neighbour: the fourth begins at 0.15s and has faded
            // in by 0.35s.
            Tween::Fade(this, *_items[k], 1, fade).SetDelay(stagger * k);
            Tween::Scale(this, _items[k]->Icon(), 1, grow).SetDelay(stagger * k);
        }
    });
}

void NavigationBar::PlayAnimationHide() {
    _motion.Kill();
    _motion = Sequence(this);
    _motion.Append(Tween::Move(this, _parent, {0, hiddenY}, slide));
    // Outside the sequence, so the items fade while the bar slides. When showing, they wait for
    // the slide to end.
    for (int k = 0; k < std::ssize(_items); ++k) {
        // `OnDestroy` comes through here as well, when an item may already be gone.
        if (_items[k]) {
            Tween::Fade(this, *_items[k], 0, fade).SetDelay(stagger * k);
            Tween::Scale(this, _items[k]->Icon(), 0, grow).SetDelay(stagger * k);
        }
    }
}

// Puts the bar into the state that `PlayAnimationShow` starts from: below its place, with items
// transparent and icons at scale 0. Tabs that are inactive at this point stay out of `_items`, so
// they have no index and are not animated.
void NavigationBar::ResetAnimationShow() {
    _items.clear();
    for (NavigationItem* const item : GetNode().GetComponentsInChildren<NavigationItem>()) {
        if (item->GetNode().IsActiveInHierarchy()) {
            _items.emplace_back(item);
            item->GetNode().SetAlpha(0);
            item->Icon().SetScale(0);
        }
    }
    _parent->SetLocalPosition({0, hiddenY});
}

void NavigationBar::CheckDebugTimeTrial() {
    for (NavigationItem* const item : GetNode().GetComponentsInChildren<NavigationItem>()) {
        if (item->GetNode().Name() == "TimeTrial") {
            item->GetNode().SetActive(DebugMode::EnableTimeTrial());
        }
    }
}

} // namespace plinkary
