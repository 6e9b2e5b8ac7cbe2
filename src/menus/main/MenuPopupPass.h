#pragma once

#include "engine/Object.h"
#include "menus/links/FriendChallengeLinks.h"

namespace plinkary {

class DailyLoginBonusSystem;
class ForceUpdateSystem;
class GameEventManager;
class IExchangeManager;
class LocalizationSystem;
class OneTimeOfferSystem;
class TournamentPopupSystem;
class UpdatePopupSystem;
class UIManager;

/// Shows whatever popups are due while the menu is open, one at a time and never over another dialog.
class MenuPopupPass final : public Object {
public:
    /// The popups of the menu's entry, after which the pass runs by itself.
    Routine Enter();

private:
    Routine Schedule();
    Routine ShowDuePopups();
    void RequiredReBoot();

    Inject<UIManager> _uiManager{this};
    Inject<ForceUpdateSystem> _forceUpdate{this};
    Inject<DailyLoginBonusSystem> _dailyLoginBonus{this};
    FriendChallengeLinks _links;
    Inject<TournamentPopupSystem> _tournamentPopup{this};
    Inject<UpdatePopupSystem> _updatePopup{this};
    Inject<OneTimeOfferSystem> _oneTimeOffer{this};
    Inject<GameEventManager> _gameEvent{this};
    Inject<IExchangeManager> _exchangeManager{this};
    Inject<LocalizationSystem> _localization{this};
};

} // namespace plinkary
