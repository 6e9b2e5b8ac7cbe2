#include "backend/requests/MatchmakingRequests.h"

#include "backend/requests/MatchReplies.h"
#include "backend/requests/ReplyReader.h"
#include "core/player/Profile.h"
#include "platform/backend/IBackendClient.h"

namespace plinkary {

void EnableMatchMaking::Request(IBackendClient& client) {
    client.EnableMatchMaking(Reply());
}

bool OpponentSearch::Read(const std::string& jsonResponse) {
    const auto reply = ReadReplyData<BC_FindMatch_Response>(jsonResponse);
    if (!reply) {
        return false;
    }
    _found.clear();
    for (const BC_MatchPlayerData& player : reply->matchesFound) {
        _found.push_back(std::make_shared<Profile>(Profile{.id = player.playerId,
                                                           .name = player.playerName,
                                                           .avatar = player.pictureUrl,
                                                           .AvatarImageId = player.avatarImageId,
                                                           .AvatarFrameId = player.avatarFrameId}));
    }
    return true;
}

FindPlayersUsingFilter::FindPlayersUsingFilter(PlayerAttributes attributes) : _attributes(std::move(attributes)) {
    option = BrainCloudErrorOption::NONE;
}

void FindPlayersUsingFilter::Request(IBackendClient& client) {
    client.FindPlayers(rangeDelta, NumberFindingOpponent, _attributes.ToJson(), Reply());
}

void FindPlayersUsingFilter::Success(const std::string&) {
    if (Found().empty()) {
        onFindMatchFailed.Emit(nobodyFound, ReasonOpponentNotFound);
    } else {
        onFindMatchComplete.Emit(Found());
    }
}

void FindPlayersUsingFilter::Failure(const BackendFailure& failure) {
    onFindMatchFailed.Emit(failure.jsonError, failure.reasonCode);
}

void FindPlayer::Request(IBackendClient& client) {
    client.FindPlayers(rangeDelta, 1, "{}", Reply());
}

void FindPlayer::Success(const std::string&) {
    if (Found().empty()) {
        onFindMatchFailed.Emit(nobodyFound);
    } else {
        onFindMatchComplete.Emit(Found().front());
    }
}

} // namespace plinkary
