/*
 * Shows the store's sections and cards, sends taps on to the store manager and reports the outcome
 * in a dialog. The views are built on the first OnSetup and kept; later openings just refresh
 * them. OnSetup leaves the sections folded, and the enter transition, played or skipped, unfolds
 * them, so the two must run in that order. The coin and star labels are filled on opening and then
 * follow the inventory through a listener.
 */
#include "monetisation/store/screen/StoreScreen.h"

#include "content/localization/LocalizationSystem.h"
#include "core/inventory/IInventory.h"
#include "engine/scene/Templates.h"
#include "engine/window/Input.h"
#include "monetisation/store/StorePurchaseDialogs.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

void StoreScreen::Awake() {
    _back->onClick.Connect(this, &StoreScreen::OnBack);
    // The filter lets through every item tagged as currency; ShowBalance then picks out coins and
    // stars.
    _inventory->RegisterListener(
        {this, [this](const InventoryItem& item, int, const InventoryUpdateSource&) { ShowBalance(item); }},
        ItemFilterAnyOfTags({ItemTagCode::Currency}));
}

// Two fingers would tap two cards at once.
void StoreScreen::OnEnable() {
    // The earlier setting is kept so that OnDisable puts back what was there instead of simply
    // turning multitouch on.
    _lastMultitouchState = Input::Get().IsMultiTouchEnabled();
    Input::Get().SetMultiTouchEnabled(false);
}

void StoreScreen::OnDisable() {
    Input::Get().SetMultiTouchEnabled(_lastMultitouchState);
}

void StoreScreen::InitUI() {
    _built = true;
    // May be null, in which case the section titles fall back to the text's default language.
    const LocalizationSystem* const texts = _localization.TryGet();
    for (const auto& section : _storeManager->GetSections()) {
        StoreSection& view = Instantiate<StoreSection>(*_root);
        view.GetNode().SetScale(1);
        view.Setup(section, texts);
        for (const auto& item : section->items) {
            if (!item) {
                continue;
            }
            StoreItemView& card = Instantiate<StoreItemView>(view.GetNode());
            // Moves the card from the section's own node, where it was made, into the node that
            // holds the cards.
            view.AddItem(card);
            card.GetNode().SetScale(1);
            card.Setup(item);
            card.onClick = {this, &StoreScreen::OnClickItem};
            _storeItemViews.emplace_back(&card);
        }
        _sectionViews.emplace_back(&view);
    }
    // Counts sections, not cards: a section whose items are all null still makes this false.
    GetNode().Set("empty", _sectionViews.empty());
}

void StoreScreen::OnSetup(const Param& param) {
    BaseScreen::OnSetup(param);
    // The parameter may hold something else or nothing. The listener is then cleared, so that a
    // screen once opened as a tab does not keep sending the back key to the old navigation bar.
    const auto listener = param.As<INavigationListener*>();
    _listener = listener ? *listener : nullptr;
    if (!_built) {
        InitUI();
    }
    // ShowBalance runs just when the inventory calls it, so the opening amounts are read directly.
    _coinBankRollLabel->SetText(std::to_string(_inventory->GetItemQuantity(ItemId::Coins)));
    _starBankRollLabel->SetText(std::to_string(_inventory->GetItemQuantity(ItemId::Star)));
    Refresh();
    PlayShowAnim();
}

void StoreScreen::Refresh() {
    for (const auto& card : _storeItemViews) {
        if (card) {
            card->Refresh();
        }
    }
    for (const auto& section : _sectionViews) {
        if (section) {
            section->Refresh(_localization.TryGet());
        }
    }
}

void StoreScreen::RefreshItemView(const Store::Item& item) {
    for (const auto& card : _storeItemViews) {
        // Compares addresses, not ids: the caller must pass the very object the card was set up
        // with, as an equal copy finds no card.
        if (card && card->data.get() == &item) {
            card->Refresh();
            return;
        }
    }
}

// Folds the sections and stops running coroutines, but starts no motion; OpenSections does that
// later in the transition.
void StoreScreen::PlayShowAnim() {
    StopAllCoroutines();
    for (const auto& section : _sectionViews) {
        if (section) {
            section->PrepareAnim();
        }
    }
}

void StoreScreen::OpenSections() {
    for (std::size_t index = 0; index < _sectionViews.size(); ++index) {
        if (_sectionViews[index]) {
            // Each section starts 0.05 s after the one before, so the third waits 0.1 s. Empty
            // handles keep their place in the count.
            _sectionViews[index]->PlayShowAnim(delayBetweenSectionAnim * static_cast<double>(index));
        }
    }
}

// The sections unfold in coroutines of their own, so the base transition goes on without waiting
// for the last card to appear.
Routine StoreScreen::TransitionEnter(Param param) {
    _animator->SetTrigger("Show");
    co_await WaitForSeconds(0.1s);
    OpenSections();
    co_await NextFrame();
    co_await BaseScreen::TransitionEnter(param);
}

Routine StoreScreen::SkipTransitionEnter() {
    OpenSections();
    co_await BaseScreen::SkipTransitionEnter();
}

// The sections need 0.2 s to fold, which fits within the 0.45 s wait after the Hide trigger. With
// the fade before it, the base exit begins after about 0.65 s.
Routine StoreScreen::TransitionExit(Param param) {
    co_await FadeOut(0.2s);
    for (const auto& section : _sectionViews) {
        if (section) {
            section->PlayHideAnim(0s);
        }
    }
    co_await NextFrame();
    _animator->SetTrigger("Hide");
    co_await WaitForSeconds(0.45s);
    co_await BaseScreen::TransitionExit(param);
}

void StoreScreen::ShowBalance(const InventoryItem& item) {
    if (!item.itemInfo) {
        return;
    }
    if (item.itemInfo->id == ItemId::Coins) {
        _coinBankRollLabel->SetText(std::to_string(item.quantity));
    } else if (item.itemInfo->id == ItemId::Star) {
        _starBankRollLabel->SetText(std::to_string(item.quantity));
    }
}

void StoreScreen::OnClickItem(StoreItemView& card) {
    // A missing item or price is logged as 0, and the tap is still passed on to the store manager.
    const auto price = card.data ? card.data->GetPrice() : nullptr;
    Log::Info("Click {}", price ? price->defaultPrice : 0.f);
    _storeManager->PurchaseStoreItem(card.data, {.onPurchaseSuccess = {this, &StoreScreen::OnPurchaseSuccess},
                                                 .onPurchaseFail = {this, &StoreScreen::OnPurchaseFailed},
                                                 .onPurchaseCancelled = {this, &StoreScreen::OnPurchaseCancelled}});
}

void StoreScreen::OnPurchaseSuccess(const StoreManager::ItemPtr&, const std::vector<Reward>& rewards) {
    StorePurchaseDialogs::ShowRewards(*_uiManager, rewards);
    // Every card is refreshed, not just the one bought, because a purchase can also change others:
    // a card whose non-consumable reward is now owned has its button disabled.
    for (const auto& card : _storeItemViews) {
        if (card) {
            card->Refresh();
        }
    }
}

void StoreScreen::OnPurchaseFailed(const StoreManager::ItemPtr&, StoreManager::StoreFailedReason reason) {
    StorePurchaseDialogs::ShowFailed(*_uiManager, reason);
}

void StoreScreen::OnPurchaseCancelled(const StoreManager::ItemPtr&) {
    StorePurchaseDialogs::ShowCancelled(*_uiManager);
}

void StoreScreen::OnBack() {
    if (_listener) {
        _listener->OnItemBackKey();
    } else {
        Close();
    }
}

} // namespace plinkary
