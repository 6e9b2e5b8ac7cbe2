/*
 * Replaces one player id with another throughout a user's matches, in place. A helper gathers
 * pointers to the id strings of a match, its players and its round turns, and the caller
 * overwrites those that equal the old id.
 */
#include "backend/accounts/SyncMatchData.h"

#include "round/match/UserMatch.h"

namespace plinkary {
namespace {

std::vector<std::string*> PlayerIdsIn(MatchData& match) {
    std::vector<std::string*> ids{&match.ownerId, &match.resign, &match.leaver, &match.rejectId};
    for (const auto& player : match.players) {
        ids.push_back(&player->id);
    }
    for (PlayerInfo& info : match.playerInfos) {
        ids.push_back(&info.playerId);
    }
    for (const RoundPtr& round : match.rounds) {
        for (const auto& turn : round->players) {
            ids.push_back(&turn->userId);
        }
    }
    return ids;
}

} // namespace

void SyncMatchData(UserMatch& userMatch, const std::string& oldId, const std::string& newId) {
    for (const MatchPtr& match : userMatch.matches) {
        for (std::string* id : PlayerIdsIn(*match)) {
            // Without the empty check, an empty `oldId` would equal each blank field and write
            // `newId` into it.
            if (!id->empty() && *id == oldId) {
                *id = newId;
            }
        }
    }
}

} // namespace plinkary
