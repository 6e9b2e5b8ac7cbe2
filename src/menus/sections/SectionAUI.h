#pragma once

#include "engine/widgets/ProgressBar.h"
#include "menus/bonus/BonusWinButton.h"
#include "menus/bonus/FreeCoinsButton.h"
#include "ui/avatars/AvatarView.h"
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
    static constexpr Seconds collectDelay = 1.8s;

    void OnSetup(const Param& param) override;
    Routine TransitionExit(Param param) override;
    void OnBack() override {}

    /// Flashes the wins that are new since the last time, then collects a complete bonus.
    void PlayAnimationWinBonus();

private:
    void Start() override;
    void OnButtonClicked(const std::string& uiName);
    void SetupAvatar();
    void ShowBalances();
    void CheckReceiveWinBonus();
    Routine WaitReceiveWinBonus();

    Inject<PVGameDatabase> _database{this};
    Inject<IInventory> _inventory{this};
    Inject<UIManager> _uiManager{this};
    Inject<GameData> _gameData{this};
    Inject<GameEventManager> _eventManager{this};
    Inject<BonusWinTracker> _bonusWinTracker{this};
    Child<AvatarView> _avatar{this, "myAvatar"};
    Child<Label> _name{this, "myName"};
    Child<ProgressBar> _rankProgress{this, "myRankProgress"};
    ChildList<BankRollView> _balances{this, "balance"};
    Child<BonusWinButton> _bonusWinButton{this, "bonusWin"};
    Child<FreeCoinsButton> _freeCoins{this, "freeCoins"};
};

} // namespace plinkary
