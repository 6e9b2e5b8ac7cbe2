#pragma once

#include "engine/motion/Animator.h"
#include "monetisation/store/StoreManager.h"
#include "monetisation/store/screen/StoreViews.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/INavigationListener.h"

namespace plinkary {

/// The store: the sections of the moment, with their cards, and the player's coins and stars. A tap on a card buys.
class StoreScreen final : public BaseScreen {
public:
    static constexpr Seconds delayBetweenSectionAnim = 0.05s;

    void OnSetup(const Param& param) override;
    Routine TransitionEnter(Param param) override;
    /// The sections still open: they were prepared closed.
    Routine SkipTransitionEnter() override;
    Routine TransitionExit(Param param) override;
    void OnBack() override;

    void Refresh();
    void RefreshItemView(const Store::Item& item);
    const std::vector<Handle<StoreSection>>& Sections() const { return _sectionViews; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void InitUI();
    void PlayShowAnim();
    void OpenSections();
    void ShowBalance(const InventoryItem& item);
    void OnClickItem(StoreItemView& card);
    void OnPurchaseSuccess(const StoreManager::ItemPtr& item, const std::vector<Reward>& rewards);
    void OnPurchaseFailed(const StoreManager::ItemPtr& item, StoreManager::StoreFailedReason reason);
    void OnPurchaseCancelled(const StoreManager::ItemPtr& item);

    Inject<StoreManager> _storeManager{this};
    Inject<UIManager> _uiManager{this};
    Inject<IInventory> _inventory{this};
    Inject<LocalizationSystem> _localization{this};

    Child<Label> _coinBankRollLabel{this, "coinBankRollLabel"};
    Child<Label> _starBankRollLabel{this, "starBankRollLabel"};
    Child<Node> _root{this, "root"};
    Child<Button> _back{this, "back"};
    Child<Animator> _animator{this, "animator"};

    std::vector<Handle<StoreItemView>> _storeItemViews;
    std::vector<Handle<StoreSection>> _sectionViews;
    /// The navigation bar that opened it as a tab, which takes the back key; null when opened alone.
    INavigationListener* _listener = nullptr;
    bool _built = false;
    bool _lastMultitouchState = true;
};

} // namespace plinkary
