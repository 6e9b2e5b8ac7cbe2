#pragma once

#include "engine/widgets/ProgressBar.h"
#include "menus/bonus/FreeCoinsButton.h"
#include "menus/bonus/WinBonusCollector.h"
#include "ui/avatars/AvatarView.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class GameData;
class GameEventManager;

/// The head of the menu: who the player is and the buttons that open the other screens. Where its template places the
/// win bonus, it collects it by itself shortly after it is complete; the menu frame leaves both the bonus and the
/// counters to its companions (`BonusUI`, `BankRollUI`).
class SectionAUI final : public BaseScreen {
public:
    void OnSetup(const Param& param) override;
    Routine TransitionExit(Param param) override;
    void OnBack() override {}

    /// Flashes the wins that are new since the last time, then collects a complete bonus.
    void PlayAnimationWinBonus();

private:
    void Start() override;
    void OnButtonClicked(const std::string& uiName);
    void SetupAvatar();

    Inject<PVGameDatabase> _database{this};
    Inject<UIManager> _uiManager{this};
    Inject<GameData> _gameData{this};
    Inject<GameEventManager> _eventManager{this};
    Child<AvatarView> _avatar{this, "myAvatar"};
    Child<Label> _name{this, "myName"};
    Child<ProgressBar> _rankProgress{this, "myRankProgress"};
    OptionalChild<BonusWinButton> _bonusWinButton{this, "bonusWin"};
    Child<FreeCoinsButton> _freeCoins{this, "freeCoins"};
    WinBonusCollector _winBonus;
};

} // namespace plinkary
