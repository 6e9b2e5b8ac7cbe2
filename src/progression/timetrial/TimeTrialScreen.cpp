/*
 * Runs the time trial's menu page, where the player starts a run or opens the leaderboard. On
 * entry it waits for the base page's transition, chooses between the two statistics panels and the
 * empty state, and then plays its own animation. A run reaches its scene through MemCached: the
 * new match is stored under the shared key before the scene is loaded.
 */
#include "progression/timetrial/TimeTrialScreen.h"

#include "core/saves/GameData.h"
#include "core/state/MemCached.h"
#include "matches/manager/MatchManager.h"
#include "progression/timetrial/TimeTrialLeaderboardScreen.h"
#include "progression/timetrial/TimeTrialStatistic.h"
#include "round/statistics/UserStatistic.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

void StartTimeTrial(MatchManager& matches, UIManager& ui) {
    MemCached::Set(MatchData::CacheKey, matches.CreateSoloMatch(), MemCached::infinity);
    ui.LoadScene("TimeTrialCoreGame");
}

void TimeTrialScreen::Awake() {
    _play->onClick.Connect(this, &TimeTrialScreen::OnNewGame);
    _leaderboard->onClick.Connect(this, &TimeTrialScreen::OnTapLeaderBoard);
}

void TimeTrialScreen::OnNewGame() {
    // The flag is not set back, so a second tap cannot create another match while the scene loads.
    if (!std::exchange(_isStarting, true)) {
        StartTimeTrial(*_matchManager, *_uiManager);
    }
}

void TimeTrialScreen::OnTapLeaderBoard() {
    _uiManager->Show<TimeTrialLeaderboardScreen>();
}

Routine TimeTrialScreen::TransitionEnter() {
    co_await Page::TransitionEnter();
    if (_gameData->GetProfileData<UserStatistic>()->statistic->HasTimeTrialLeaderboard()) {
        ShowStatistics();
    } else {
        ShowEmptyState();
    }
    _animator->SetTrigger("enter");
    co_await _animator->WaitStateFinish("enter");
}

void TimeTrialScreen::ShowStatistics() {
    _noMatchPanel->SetActive(false);
    for (TimeTrialStatistic* panel : {&*_matchStatisticPanel, &*_dailyBestScorePanel}) {
        panel->LoadMatchStatistic();
        StartCoroutine(panel->PlayShowAnimation());
    }
}

void TimeTrialScreen::ShowEmptyState() {
    _noMatchPanel->SetActive(true);
    _matchStatisticPanel->SetActive(false);
    _dailyBestScorePanel->SetActive(false);
}

} // namespace plinkary
