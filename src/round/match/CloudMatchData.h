#pragma once

#include "foundation/json/Record.h"

namespace plinkary {

/// A player of a match, as the backend reports them.
struct BC_Player {
    PV_RECORD(BC_Player, (), playerId, playerName, pictureUrl, AvatarImageId, AvatarFrameId, socialId)

    std::string playerId{};
    std::string playerName{};
    std::string pictureUrl{};
    std::string AvatarImageId{};
    std::string AvatarFrameId{};
    std::string socialId{};
};

/// The header of the backend's copy of a match.
struct CloudMatchData {
    PV_RECORD(CloudMatchData, (), gameId, ownerId, matchId, version, createdAt, updatedAt, players)

    std::string gameId;
    std::string ownerId;
    std::string matchId;
    /// Sent back with each turn, so that the backend can refuse a stale one.
    std::uint64_t version = 0;
    /// As the backend reports them.
    std::int64_t createdAt = 0;
    std::int64_t updatedAt = 0;
    std::vector<BC_Player> players;
};

} // namespace plinkary
