#pragma once

#include "engine/widgets/ProgressBar.h"
#include "menus/bonus/FreeCoinsButton.h"
#include "menus/bonus/WinBonusCollector.h"
#include "ui/avatars/AvatarView.h"
#include "ui/rewards/RewardDialogEntry.h"
#include "ui/screens/BaseScreen.h"
#include "ui/widgets/BankRollView.h"

namespace plinkary {

class GameData;
class GameEventManager;
class IInventory;

/// The head of the menu: who the player is, what they own, the buttons that open the other screens, and the win bonus,
/// which it collects by itself shortly after it is complete.
class SectionAUI final : public BaseScreen {
public:
    void OnSetup(const Param& param) override;
    Routine TransitionExit(Param param) override;
    void OnBack() override {}

    /// Flashes the wins that are new since the last time, then collects a complete bonus.
    void PlayAnimationWinBonus() { _winBonus.PlayAnimationWinBonus(); }

private:
    void Start() override;
    void OnButtonClicked(const std::string& uiName);
    void SetupAvatar();
    void ShowBalances();
    Routine CatchUpBalances();

    Inject<PVGameDatabase> _database{this};
    Inject<IInventory> _inventory{this};
    Inject<UIManager> _uiManager{this};
    Inject<GameData> _gameData{this};
    Inject<GameEventManager> _eventManager{this};
    Child<AvatarView> _avatar{this, "myAvatar"};
    Child<Label> _name{this, "myName"};
    Child<ProgressBar> _rankProgress{this, "myRankProgress"};
    ChildList<BankRollView> _balances{this, "balance"};
    Child<BonusWinButton> _bonusWinButton{this, "bonusWin"};
    Child<FreeCoinsButton> _freeCoins{this, "freeCoins"};
    WinBonusCollector _winBonus;
    RewardDialogEntry _rewardDialog;
    RoutineHandle _catchUp;
};

} // namespace plinkary
