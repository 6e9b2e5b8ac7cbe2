/*
 * Keeps a friendship as two rows, one in each direction, so that a list needs only the rows whose
 * player_id is the caller. Facebook identities are joined to the players, both to extend the list
 * and to find a player by such an identity.
 */
#include "server/features/Friends.h"

#include "server/dispatch/Dispatcher.h"

namespace plinkary::server {
namespace {

constexpr std::size_t maxIdsPerCall = 100;

// The game also befriends its bots, of whom the server knows nothing.
void Add(Call& call) {
    for (const std::string& friendId : call.arguments.Texts("profileIds", maxIdsPerCall)) {
        // An id that fails this test is passed over without a refusal, so the rest of the list is
        // still added.
        if (friendId != call.caller && call.PlayerExists(friendId)) {
            // For caller A and friend B this writes (A, B) and (B, A) in one statement, so neither
            // is stored alone. A pair that is already there stays as it is.
            call.database.Execute("INSERT INTO friends VALUES (?1, ?2), (?2, ?1) ON CONFLICT DO NOTHING",
                                  {call.caller, friendId});
        }
    }
}

Json List(Call& call) {
    // The test of kind belongs to the join: in the WHERE clause it would drop the friends who have
    // no Facebook identity. Those come back with a null external_id and get no externalData below.
    const Json rows = call.database.Rows("SELECT id, name, picture_url, external_id FROM friends "
                                         "JOIN players ON id = friend_id "
                                         "LEFT JOIN identities ON identities.player_id = id AND kind = ? "
                                         "WHERE friends.player_id = ? ORDER BY friends.rowid",
                                         {ToString(IdentityKind::Facebook), call.caller});
    Json friends = Json::array();
    for (const Json& row : rows) {
        Json entry{{"playerId", row["id"]}, {"name", row["name"]}, {"pictureUrl", row["picture_url"]}};
        if (!row["external_id"].is_null()) {
            entry["externalData"] = {
                {"externalId", row["external_id"]}, {"name", row["name"]}, {"pictureUrl", row["picture_url"]}};
        }
        friends.push_back(std::move(entry));
    }
    return {{"server_time", std::to_string(call.now.time_since_epoch().count())}, {"friends", std::move(friends)}};
}

Json FindBySocialId(Call& call) {
    Json player = call.database.Row("SELECT id AS playerId, name AS playerName, '' AS email "
                                    "FROM identities JOIN players ON id = player_id WHERE kind = ? AND external_id = ?",
                                    {ToString(IdentityKind::Facebook), call.arguments.Text("socialId")});
    if (player.is_null()) {
        throw Refusal(404, BackendReason::UnknownIdentity, "No player has this identity");
    }
    return player;
}

} // namespace

void AddFriendOperations(Dispatcher& dispatcher) {
    dispatcher.Add("friend.add", Add);
    dispatcher.Add("friend.list", List);
    dispatcher.Add("friend.findBySocialId", FindBySocialId);
}

} // namespace plinkary::server
