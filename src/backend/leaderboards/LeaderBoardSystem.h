#pragma once

#include "backend/players/LocalCache.h"
#include "engine/scene/Component.h"

namespace plinkary {

class BrainCloudSystem;
class PVGameDatabase;
class UserInfoManager;

/// Serves the top rows of the global leaderboards, from the cache while it is fresh. Scores are posted elsewhere.
class LeaderBoardSystem final : public Component {
public:
    static constexpr int MAX_ITEM = 100;
    /// With a gap row and the player's own row after the hundred.
    static constexpr int MAX_ITEM_EXTEND = 102;

    /// The time-trial board of this version of the app.
    static std::string TimeTrialLeaderboardId();

    /// A fresh cache answers within the call.
    void Request(const std::string& leaderBoardId, Callback<const UserInfoList&> onSuccess = {},
                 Callback<> onFailed = {});

    void UpdateLeaderBoard(const std::string& leaderBoardId, const UserInfoList& rows);
    /// Copies the board's scores to the local player and to every cached one.
    void UpdateNewRanks(const std::string& leaderBoardId, const UserInfoList& rows);
    /// A row is a snapshot from the time of posting, so only the scores of its own board are current.
    static void SyncStatistic(const std::string& leaderBoardId, Statistic& local, const Statistic& fetched);

private:
    void Start() override;

    Inject<PVGameDatabase> _database{this};
    Inject<UserInfoManager> _userInfoManager{this};
    Inject<BrainCloudSystem> _brainCloudSystem{this};
};

} // namespace plinkary
