/*
 * Runs the popups of the open menu as a chain of coroutines. `Enter` shows a due update popup
 * first, then starts `Schedule`, which polls about once a second and does nothing while the canvas
 * is in transition or a dialog is up. When the way is clear it either announces a reboot and ends,
 * or awaits `ShowDuePopups`, which goes through the popup systems in a fixed order and awaits each
 * popup before looking at the next.
 */
#include "menus/main/MenuPopupPass.h"

#include "backend/versions/ForceUpdateSystem.h"
#include "content/localization/LocalizationSystem.h"
#include "content/startup/DownloadContent.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/exchange/IExchangeManager.h"
#include "core/startup/Bootstrap.h"
#include "core/state/MemCached.h"
#include "matches/results/ExchangeRewardEntries.h"
#include "progression/dailybonus/DailyLoginBonusSystem.h"
#include "progression/offers/OneTimeOfferSystem.h"
#include "progression/tournament/TournamentPopupSystem.h"
#include "progression/updates/UpdatePopupSystem.h"
#include "ui/dialogs/UIManagerExtension.h"
#include "ui/layers/UICanvas.h"
#include "ui/manager/UIManager.h"
#include "ui/rewards/RewardDialog.h"

namespace plinkary {

Routine MenuPopupPass::Enter() {
    if (_updatePopup && _updatePopup->ShouldShowUpdatePopup()) {
        co_await NextFrame();
        _gameEvent->Track(GameEvent::UI::Hide_Banner_Ads);
        co_await _updatePopup->ShowUpdatePopup();
        _gameEvent->Track(GameEvent::UI::Show_Banner_Ads);
    }
    // Started on its own rather than awaited, because the loop can run as long as the menu does
    // and `Enter` has to finish. It sleeps for a second first, so the offer trigger below comes
    // before the first check for an available offer.
    StartCoroutine(Schedule());
    if (_oneTimeOffer) {
        _oneTimeOffer->OnMainMenuTrigger();
    }
    co_return;
}

Routine MenuPopupPass::Schedule() {
    for (;;) {
        co_await WaitForSeconds(1s);
        // A dialog that is still on its way in is not presented yet.
        if (_uiManager->canvas->IsInTransition() || !_uiManager->PresentUIByLayer(Layers::Dialogs).empty()) {
            continue;
        }
        if (MemCached::Get<bool>(DownloadContent::REQUIRED_REBOOT, true)) {
            RequiredReBoot();
            // Ends the schedule for good: once the reboot notice is up, no further popup may
            // follow it.
            co_return;
        }
        co_await ShowDuePopups();
    }
}

Routine MenuPopupPass::ShowDuePopups() {
    if (_forceUpdate->CheckNeedUpdate()) {
        co_await _forceUpdate->ShowForceUpdate();
    }
    // Rewards that an earlier run held for want of room, and that this one has paid.
    for (const ExchangeOutputData& paid : _exchangeManager->TakePaidSinceLastRun()) {
        // A payment that yields no entries is skipped, so no empty reward dialog appears.
        if (const auto entries = ExchangeRewardEntries(paid, *_localization); !entries.empty()) {
            co_await _uiManager->Show<RewardDialog>(entries)->SetAnalyticName("RewardDialog")->WaitComplete();
        }
    }
    // Each condition is evaluated only after the popup before it has closed, so it sees the state
    // that popup left behind.
    if (_dailyLoginBonus && _dailyLoginBonus->ShouldShowDailyLoginBonus()) {
        co_await _dailyLoginBonus->ShowDailyLoginBonus();
    }
    if (_tournamentPopup && _tournamentPopup->ShouldShowTournamentPopup()) {
        co_await _tournamentPopup->ShowTournamentPopup();
    }
    if (_oneTimeOffer && _oneTimeOffer->CheckOfferAvailable()) {
        co_await _oneTimeOffer->ShowOneTimeOfferBonus();
    }
    if (FriendChallengeLinks::HasDeepLnk()) {
        _links.ProcessDeepLink();
    }
}

void MenuPopupPass::RequiredReBoot() {
    const StandardInformation notice{.title = "New Settings",
                                     .message = "Your game settings have been updated and a restart is required",
                                     .displayIcon = true,
                                     .displayButton = true};
    // The reboot is handed over as the dialog's callback and does not run here.
    UIManagerExtension::ShowBuiltInDialog(*_uiManager, notice, [] { Bootstrap::Reboot(); });
}

} // namespace plinkary
