#include "server/features/Matchmaking.h"

#include "server/dispatch/Dispatcher.h"

namespace plinkary::server {
namespace {

// Opponents are drawn from this many of the most recently seen candidates, who are the likeliest to answer.
constexpr std::int64_t poolSize = 30;

void Enable(Call& call) {
    call.database.Execute("UPDATE players SET matchmaking = 1 WHERE id = ?", {call.caller});
}

// The game never rates its players, so everybody is within any "rangeDelta".
Json FindPlayers(Call& call) {
    constexpr char sql[] = R"sql(
        SELECT * FROM (
            SELECT id AS playerId, name AS playerName, picture_url AS pictureUrl FROM players
            WHERE matchmaking AND id <> ? AND NOT EXISTS (
                SELECT key, value FROM json_each(?) EXCEPT SELECT key, value FROM json_each(attributes))
            ORDER BY last_login DESC LIMIT ?)
        ORDER BY random() LIMIT ?)sql";
    return {{"matchesFound", call.database.Rows(sql, {call.caller, call.arguments.Document("attributes"), poolSize,
                                                      call.arguments.Integer("maxMatches", 1, poolSize)})}};
}

} // namespace

void AddMatchmakingOperations(Dispatcher& dispatcher) {
    dispatcher.Add("matchmaking.enable", Enable);
    dispatcher.Add("matchmaking.findPlayers", FindPlayers);
}

} // namespace plinkary::server
