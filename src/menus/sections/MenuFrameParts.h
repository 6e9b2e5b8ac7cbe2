#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "menus/bonus/WinBonusCollector.h"
#include "ui/rewards/RewardDialogEntry.h"
#include "ui/screens/BaseScreen.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plinkary {

class AdvertisementManager;
class GameEventManager;
class IBannerSystem;
class IInventory;
class SectionBUI;
class UserInfoManager;
struct InventoryItem;

/// The title of whichever known screen is coming in, faded out when that screen leaves, unless a titled screen that it
/// covered is still shown. The screens it titles leave their own titles out and make room for the band.
class HeaderUI final : public BaseScreen {
public:
    void OnSetup(const Param& param) override;
    void OnHide(const Param& param) override;
    Routine TransitionEnter(Param param) override;
    Routine TransitionExit(Param param) override;

    void SubMenuEnter(const UIBuilderPtr& builder, BaseUI* ui);
    void SubMenuExit(const UIBuilderPtr& builder, BaseUI* ui);
    std::string ProfileHeader() const;

private:
    Routine WaitSetup();
    /// The title key of a screen by its UI name; none for a screen that is not listed.
    std::optional<std::string> TitleKeyOf(const std::string& name) const;
    void MarkTitled(const UIBuilderPtr& builder, bool titled) const;
    void OnNameChanged();

    Inject<UIManager> _uiManager{this};
    Inject<UserInfoManager> _userInfoManager{this};
    Inject<GameEventManager> _gameEvent{this};
    Child<Label> _txtHeader{this, "txtHeader"};
    Child<Animator> _anim{this, "animator"};

    /// The screens of `items` with their title keys, in the template's order.
    mutable std::optional<std::vector<std::pair<std::string, std::string>>> _titleKeys;
    UIBuilderPtr _currentBuilder;
    /// The titled screens still shown, newest last.
    std::vector<UIBuilderPtr> _titled;
    Tween _fade;
};

/// The coin and star counters, which catch up with the inventory once a reward dialog has come in.
class BankRollUI final : public BaseScreen {
public:
    void OnBack() override {}
    void UpdateCurrency();
    void OpenCoinBankroll();
    void OpenStarBankroll();
    Routine TransitionEnter(Param param) override;
    Routine TransitionExit(Param param) override;

    bool IsShowingRewardDialog() const { return _rewardDialog.IsShowing(); }

private:
    void Awake() override;
    void Start() override;
    Routine CurrencyChanged();
    void OpenItem(const std::string& uiName);

    Inject<IInventory> _inventory{this};
    Inject<UIManager> _uiManager{this};
    Child<Label> _coinBankRollLabel{this, "coinAmount"};
    Child<Label> _starBankRollLabel{this, "starAmount"};
    Child<Button> _coinButton{this, "openCoins"};
    Child<Button> _starButton{this, "openStars"};
    Child<Animator> _animator{this, "animator"};

    RewardDialogEntry _rewardDialog;
};

/// A screen of its own for the win bonus, which it collects by itself once complete.
class BonusUI final : public BaseScreen {
public:
    void OnBack() override {}
    void PlayAnimationWinBonus() { _winBonus.PlayAnimationWinBonus(); }
    Routine TransitionEnter(Param param) override;
    Routine TransitionExit(Param param) override;

private:
    void Start() override;

    Child<BonusWinButton> _bonusWinButton{this, "bonusWin"};
    Child<Animator> _animator{this, "animator"};
    WinBonusCollector _winBonus;
};

/// A top bar with the win bonus and counters that change only when the balance does.
class MenuTopContent final : public Component {
private:
    void Start() override;
    void OnCurrencyChanged(const InventoryItem& item, int change);

    Inject<IInventory> _inventory{this};
    Child<Label> _coinBankRollLabel{this, "coinAmount"};
    Child<Label> _starBankRollLabel{this, "starAmount"};
    Child<BonusWinButton> _bonusWinButton{this, "bonusWin"};
    WinBonusCollector _winBonus;
};

/// Shows the section's banner while its pages are in view.
class BannerSectionB final : public Component {
public:
    void OnVisibleChange(bool visible);

private:
    void Start() override;
    void OnDestroy() override;
    std::string Placement() const;

    Inject<IBannerSystem> _bannerSystem{this};
    Inject<AdvertisementManager> _advertisement{this};
};

} // namespace plinkary
