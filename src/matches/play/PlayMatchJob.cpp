/*
 * Closes a result screen that is already up, then polls for the opponent's turn behind the loading
 * screen and opens the match's screen. The wait is bounded, so the screen opens even if the turn
 * has not come.
 */
#include "matches/play/PlayMatchJob.h"

#include "matches/manager/MatchManager.h"
#include "matches/play/MatchScreens.h"
#include "ui/manager/UIManager.h"
#include "ui/screens/BaseUI.h"

namespace plinkary {

namespace {

constexpr Seconds lookInterval = 0.25s;
constexpr Seconds longestWait = 10s;

bool HasOpponentPlayed(const MatchPtr& match) {
    const RoundPtr round = match ? match->LastRound() : nullptr;
    const auto turn = round ? round->FindOpponent() : nullptr;
    return turn && turn->played;
}

BaseUI* PresentedResultScreen(const UIManager& ui) {
    for (BaseUI* const screen : ui.PresentList()) {
        if (screen->Builder()->IsType<ResultScreen>()) {
            return screen;
        }
    }
    return nullptr;
}

/// Runs on the match manager, and so ends with both managers at a reboot.
Routine OpenWhenPlayed(UIManager* ui, const MatchManager* matches, std::string matchId) {
    if (BaseUI* const shown = PresentedResultScreen(*ui)) {
        shown->Close();
        const Handle<BaseUI> leaving = shown;
        co_await WaitUntil([&] { return !leaving || !leaving->IsActiveAndEnabled(); });
    }
    ui->ShowLoading();
    // Looks before it waits, so a turn already there costs no delay. Otherwise it looks 40 times,
    // every 0.25 s for 10 s.
    for (Seconds waited{}; waited < longestWait && !HasOpponentPlayed(matches->FindMatch(matchId));
         waited += lookInterval) {
        co_await WaitForSeconds(lookInterval);
    }
    PushMatchScreen(*ui, *matches, matchId);
    ui->HideLoading();
}

} // namespace

void PlayMatchJob::Execute() {
    if (const auto matchId = _data.find(KEY_MATCH_ID); matchId != _data.end()) {
        // The coroutine gets its own copy of the id, as it outlives the job.
        _matchManager->StartCoroutine(OpenWhenPlayed(&*_uiManager, &*_matchManager, matchId->second));
    }
}

} // namespace plinkary
