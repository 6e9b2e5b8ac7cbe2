#pragma once

#include "backend/players/UserInfo.h"
#include "backend/scheduler/BrainCloudRequest.h"

namespace plinkary {

class GameData;

/// Posts a score, with the player's summary to show in its row.
class PostScoreToLeaderboard final : public BrainCloudRequest {
public:
    PostScoreToLeaderboard(std::string leaderboardId, std::int64_t score)
        : _leaderboardId(std::move(leaderboardId)), _score(score) {}

private:
    void Request(IBackendClient& client) override;

    Inject<GameData> _gameData{this};
    std::string _leaderboardId;
    std::int64_t _score;
};

/// Reads the rows `from` to `to`, counted from 0. Rows without a readable summary are left out.
class GetLeaderboardPage final : public BrainCloudRequest {
public:
    GetLeaderboardPage(std::string leaderBoardId, int from, int to)
        : _leaderBoardId(std::move(leaderBoardId)), _from(from), _to(to) {}

    /// In the order of the summaries' `leaderboardRank`, and then from high to low. Each profile has the id under
    /// which the backend holds the row, whatever its summary claims.
    Signal<const std::vector<std::shared_ptr<UserInfo>>&> OnSuccess;
    Signal<> OnFailed;

private:
    void Request(IBackendClient& client) override;
    bool Read(const std::string& jsonResponse) override;
    void Success(const std::string&) override { OnSuccess.Emit(_rows); }
    void Failure(const BackendFailure&) override { OnFailed.Emit(); }

    std::string _leaderBoardId;
    int _from;
    int _to;
    std::vector<std::shared_ptr<UserInfo>> _rows;
};

} // namespace plinkary
