/*
 * Answers requests for a board from the local cache or from the backend, and passes fetched scores
 * on to the players already known. A successful login requests both boards without callbacks,
 * which fills the cache ahead of use. A page from the backend updates the known players first and
 * the cached board second.
 */
#include "backend/leaderboards/LeaderBoardSystem.h"

#include "backend/players/UserInfoManager.h"
#include "backend/requests/AccountRequests.h"
#include "backend/requests/LeaderboardRequests.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "backend/versions/DottedVersion.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/GeneralConfig.h"
#include "foundation/time/DeviceClock.h"

namespace plinkary {

std::string LeaderBoardSystem::TimeTrialLeaderboardId() {
    // Version 1.2.3 itself already uses the new board.
    return DottedVersion::OfApp() >= DottedVersion("1.2.3") ? BrainCloudSystem::GLOBAL_TIME_TRIAL_NEW_LEADERBOARD_ID
                                                            : BrainCloudSystem::GLOBAL_TIME_TRIAL_LEADERBOARD_ID;
}

void LeaderBoardSystem::Start() {
    _brainCloudSystem->OnRequestSuccess.Connect(this, [this](const BrainCloudRequest& request, const std::string&) {
        if (request.Is<Login>()) {
            Request(BrainCloudSystem::GLOBAL_LEADERBOARD_ID);
            Request(TimeTrialLeaderboardId());
        }
    });
}

void LeaderBoardSystem::Request(const std::string& leaderBoardId, Callback<const UserInfoList&> onSuccess,
                                Callback<> onFailed) {
    const auto cache = _userInfoManager->GetLocalCache();
    const LeaderBoardCache board = cache->FindOrCreateLeaderBoard(leaderBoardId);
    const TimeSpan age = DeviceClock::Now() - board.LastUpdateTime();
    // An age exactly equal to the configured time still counts as fresh. With ignoreLocalCache
    // set, even a fresh board is fetched again.
    if (age <= _database->Get<GeneralConfig>()->GetCacheLeaderboardTime() && !cache->ignoreLocalCache) {
        onSuccess(board.userInfos);
        return;
    }

    const auto request = std::make_shared<GetLeaderboardPage>(leaderBoardId, 0, MAX_ITEM - 1);
    // Connected before the caller's callback: with slots run in connection order, the scores and
    // the cache are up to date when the caller looks at them.
    request->OnSuccess.Connect(this, [this, leaderBoardId](const UserInfoList& rows) {
        UpdateNewRanks(leaderBoardId, rows);
        UpdateLeaderBoard(leaderBoardId, rows);
    });
    request->OnSuccess.Connect(std::move(onSuccess));
    request->OnFailed.Connect(std::move(onFailed));
    _brainCloudSystem->Request(request);
}

void LeaderBoardSystem::UpdateLeaderBoard(const std::string& leaderBoardId, const UserInfoList& rows) {
    _userInfoManager->GetLocalCache()->UpdateLeaderboard(leaderBoardId, rows);
}

void LeaderBoardSystem::UpdateNewRanks(const std::string& leaderBoardId, const UserInfoList& rows) {
    // The list is a copy, so adding the local player does not put them among the cached ones. Its
    // entries are pointers, so the scores written below still reach the cached players.
    UserInfoList players = _userInfoManager->GetLocalCache()->userInfos;
    players.push_back(_userInfoManager->Mine());
    for (const UserInfoPtr& player : players) {
        // A player who is not among the fetched rows keeps the scores they had.
        if (const UserInfoPtr row = FindPlayerById(rows, player->profile->id)) {
            SyncStatistic(leaderBoardId, *player->statistic, *row->statistic);
        }
    }
}

void LeaderBoardSystem::SyncStatistic(const std::string& leaderBoardId, Statistic& local, const Statistic& fetched) {
    // Every id other than the global board's is taken for a time-trial board, which covers both
    // the old and the new one.
    if (leaderBoardId == BrainCloudSystem::GLOBAL_LEADERBOARD_ID) {
        local.leaderboardScore = fetched.leaderboardScore;
    } else {
        local.leaderboardTimeTrialScore = fetched.leaderboardTimeTrialScore;
        local.leaderboardTimeTrialTotalPlayTime = fetched.leaderboardTimeTrialTotalPlayTime;
    }
}

} // namespace plinkary
