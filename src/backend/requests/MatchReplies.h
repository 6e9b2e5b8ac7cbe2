#pragma once

#include "backend/requests/Replies.h"
#include "round/match/CloudMatchData.h"

namespace plinkary {

class MatchData;

struct BC_MatchStatus {
    PV_RECORD(BC_MatchStatus, (), status, currentPlayer)

    std::string status;
    std::string currentPlayer;
};

/// The backend's copy of a match: its own header, and the record that a player last wrote.
struct BC_MatchData : CloudMatchData {
    PV_RECORD(BC_MatchData, (CloudMatchData), status, (summary, "summary", NullIfUnreadable))

    std::shared_ptr<CloudMatchData> CreateCloudMatchData() const { return std::make_shared<CloudMatchData>(*this); }

    BC_MatchStatus status;
    /// Null when it cannot be read. It comes from a peer: address calls by the header, never by this.
    std::shared_ptr<MatchData> summary;
};

struct BC_FindMatchesData {
    PV_RECORD(BC_FindMatchesData, (), results)

    std::vector<BC_MatchData> results;
};
using BC_FindMatchResponse = BC_Response<BC_FindMatchesData>;

struct BC_SubmitTurn {
    PV_RECORD(BC_SubmitTurn, (), version)

    /// The version on which the next turn must be written.
    std::uint64_t version = 0;
};

/// An opponent whom matchmaking offers.
struct BC_MatchPlayerData {
    PV_RECORD(BC_MatchPlayerData, (), playerId, playerName, pictureUrl, summaryFriendData, avatarImageId, avatarFrameId)

    std::string playerId;
    std::string playerName;
    std::string pictureUrl;
    std::string summaryFriendData;
    std::string avatarImageId;
    std::string avatarFrameId;
};

struct BC_FindMatch_Data {
    PV_RECORD(BC_FindMatch_Data, (), matchesFound)

    std::vector<BC_MatchPlayerData> matchesFound;
};
using BC_FindMatch_Response = BC_Response<BC_FindMatch_Data>;

} // namespace plinkary
