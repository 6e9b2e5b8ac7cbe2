/*
 * Shows the result of a time trial: the score, the best score and the rank on the global board,
 * each counted up from 0 when the animator calls for it. OnSetup works out all three beforehand
 * and records the result on the way: a new best is saved and posted, and a score other than 0 goes
 * into the match statistics. Both buttons go through Leave, which hides the screen before the next
 * scene is loaded.
 */
#include "progression/timetrial/TimeTrialResultScreen.h"

#include "backend/leaderboards/LeaderBoardSystem.h"
#include "backend/players/UserInfoManager.h"
#include "backend/requests/LeaderboardRequests.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/saves/GameData.h"
#include "core/state/MemCached.h"
#include "foundation/text/Format.h"
#include "foundation/time/DeviceClock.h"
#include "progression/timetrial/TimeTrialRanking.h"
#include "round/match/MatchData.h"
#include "round/statistics/UserStatistic.h"
#include "ui/ads/IAds.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

namespace {

constexpr char navigationBarOpenTab[] = "NavigationBarOpenTab";
constexpr Seconds countUpTime = 0.3s;

} // namespace

void TimeTrialResultScreen::Awake() {
    _buttonBack->onClick.Connect(this, &TimeTrialResultScreen::OnButtonBack);
    _buttonPlay->onClick.Connect(this, &TimeTrialResultScreen::OnContinue);
    _animator->On("AnimationCurrentScore", this, &TimeTrialResultScreen::AnimationCurrentScore);
    _animator->On("AnimationHighestScore", this, &TimeTrialResultScreen::AnimationHighestScore);
    _animator->On("AnimationPlayerRank", this, &TimeTrialResultScreen::AnimationPlayerRank);
    // The template's texts are the formats; they are kept before the labels are emptied.
    _currentScoreFormat = _labelCurrentScore->GetNode().Get<std::string>("text");
    _highScoreFormat = _labelHighScore->GetNode().Get<std::string>("text");
}

void TimeTrialResultScreen::OnSetup(const Param& param) {
    BaseScreen::OnSetup(param);
    _gameEvent->Track(GameEvent::BGM::MenuEnter);
    _isLeaving = false;

    const MatchPtr match = Require<MatchPtr>(param);
    const std::string myId = UserInfoManager::MyProfile()->id;
    const ScoreByPlayer scores = match->GetTotalAnswerScore();
    const PlayTimeByPlayer playTimes = match->GetTotalPlayTime();
    const auto score = scores.find(myId);
    const auto playTime = playTimes.find(myId);
    // A player without a score in the match counts as 0, which also skips the recording below.
    _currentScore = score == scores.end() ? 0 : score->second;
    const int played = playTime == playTimes.end() ? 0 : static_cast<int>(playTime->second);

    // Needed before RecordResult, which posts to this board.
    _timeTrialLeaderboardId = LeaderBoardSystem::TimeTrialLeaderboardId();
    if (_currentScore != 0) {
        RecordResult(_currentScore, played);
    }
    // Read after the recording, so a new best already shows as the highest score.
    _highestScore = _gameData->GetProfileData<UserStatistic>()->statistic->leaderboardTimeTrialScore;

    _labelCurrentScore->SetText("");
    _labelHighScore->SetText("");
    _labelRank->SetText("#0");

    const auto cache = _userInfoManager->GetLocalCache();
    const UserInfoList board = cache->FindOrCreateLeaderBoard(_timeTrialLeaderboardId).userInfos;
    // The cached board may still hold the old best: with 40 there and 55 just made, the player is
    // ranked with 55.
    _currentRank =
        RankTimeTrialBoard(board, _userInfoManager->Friends(), *_userInfoManager->Mine(), true).userGlobalRankData.rank;
    _gameEvent->Track(GameEvent::UI::Time_Trial_Result_Enter);
}

void TimeTrialResultScreen::RecordResult(int score, int playTime) {
    const auto saved = _gameData->GetProfileData<UserStatistic>();
    Statistic& statistic = *saved->statistic;
    // A score equal to the best is neither stored as a new best nor posted.
    if (statistic.leaderboardTimeTrialScore < score) {
        statistic.leaderboardTimeTrialScore = score;
        statistic.leaderboardTimeTrialTotalPlayTime = playTime;
        const auto post = std::make_shared<PostScoreToLeaderboard>(_timeTrialLeaderboardId, score);
        // Saved before the request is made, so storing the new best does not wait for the post.
        saved->Save();
        _brainCloud->Request(post);
    }
    // Changes the statistics after the save above, hence the second one. It also runs for results
    // that are no new best.
    statistic.RecordMatch({.PlayedTime = playTime, .Score = score, .TimePlayedAt = DeviceClock::UtcNow()});
    saved->Save();
}

void TimeTrialResultScreen::AnimationCurrentScore() {
    Tween::Value(this, 0, _currentScore, countUpTime,
                 [this](int shown) { _labelCurrentScore->SetText(Format(_currentScoreFormat, shown)); });
}

void TimeTrialResultScreen::AnimationHighestScore() {
    Tween::Value(this, 0, _highestScore, countUpTime,
                 [this](int shown) { _labelHighScore->SetText(Format(_highScoreFormat, shown)); });
}

void TimeTrialResultScreen::AnimationPlayerRank() {
    Tween::Value(this, 0, _currentRank, countUpTime,
                 [this](int shown) { _labelRank->SetText("#" + std::to_string(shown)); });
}

Routine TimeTrialResultScreen::TransitionEnter(Param param) {
    if (_ads) {
        _ads->EnterBannerPlacement(_adPlacementName);
    }
    co_await BaseScreen::TransitionEnter(param);
    _animator->SetTrigger("Show");
    co_await NextFrame();
}

Routine TimeTrialResultScreen::TransitionExit(Param param) {
    _animator->SetTrigger("Hide");
    // Holds the banner's removal and the base exit back until the hide animation has finished.
    co_await _animator->WaitStateFinish("Hide");
    if (_ads) {
        _ads->ExitBannerPlacement(_adPlacementName);
    }
    co_await BaseScreen::TransitionExit(param);
}

void TimeTrialResultScreen::OnButtonBack() {
    // Stored before leaving, so it is in place when the Menu scene loads.
    MemCached::Set(navigationBarOpenTab, 0);
    Leave("Menu");
}

void TimeTrialResultScreen::OnContinue() {
    // The round takes the match that is still in the cache.
    Leave("TimeTrialCoreGame");
}

void TimeTrialResultScreen::Leave(std::string scene) {
    // A second tap while the screen hides changes nothing, so one scene is loaded. OnSetup clears
    // the flag for the next result.
    if (std::exchange(_isLeaving, true)) {
        return;
    }
    // The name is copied into the callback, which can run after this call has returned.
    Hide()->AddEventOnHide({this, [this, scene] { _uiManager->LoadScene(scene); }});
}

} // namespace plinkary
