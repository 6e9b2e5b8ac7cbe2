#include "backend/requests/LeaderboardRequests.h"

#include "backend/requests/ReplyReader.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "platform/backend/IBackendClient.h"
#include "round/statistics/UserStatistic.h"

namespace plinkary {

void PostScoreToLeaderboard::Request(IBackendClient& client) {
    constexpr JsonOptions summary{.filter = MemberFilter::PlayerSummaryOnly, .typeNames = false, .omitNulls = true};
    client.PostScore(_leaderboardId, _score, Serialize(_gameData->CurrentProfile(), summary), Reply());
}

void GetLeaderboardPage::Request(IBackendClient& client) {
    client.GetLeaderboardPage(_leaderBoardId, _from, _to, Reply());
}

bool GetLeaderboardPage::Read(const std::string& jsonResponse) {
    const auto page = ReadReplyData<BC_Leaderboard_Response>(jsonResponse);
    if (!page) {
        return false;
    }
    _rows.clear();
    for (const BC_Leaderboard_ContentData& entry : page->leaderboard) {
        if (entry.data) {
            const auto row = std::make_shared<UserInfo>(entry.data->GetData<UserProfile>()->profile,
                                                        entry.data->GetData<UserStatistic>()->statistic);
            row->profile->id = entry.playerId;
            _rows.push_back(row);
        }
    }
    std::ranges::stable_sort(_rows, {}, [](const auto& row) { return row->statistic->leaderboardRank; });
    return true;
}

} // namespace plinkary
