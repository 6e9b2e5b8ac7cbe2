#include "server/features/Matches.h"

#include "foundation/crypto/Tokens.h"
#include "server/dispatch/Dispatcher.h"

#include <algorithm>

namespace plinkary::server {
namespace {

constexpr std::size_t maxPlayers = 8;
constexpr std::size_t maxSummaryBytes = 1024 * 1024;

Json Describe(const Call& call, std::string_view matchId) {
    Json match = call.database.Row("SELECT * FROM matches WHERE id = ?", {matchId});
    Json players = call.database.Rows("SELECT id AS playerId, name AS playerName, picture_url AS pictureUrl "
                                      "FROM match_players JOIN players ON id = player_id "
                                      "WHERE match_id = ? ORDER BY seat",
                                      {matchId});
    const char* status = match["completed"] == 1 ? "completed" : "open";
    return {{"gameId", call.appId},
            {"ownerId", match["owner_id"]},
            {"matchId", matchId},
            {"version", match["version"]},
            {"createdAt", match["created_at"]},
            {"updatedAt", match["updated_at"]},
            {"players", std::move(players)},
            {"status", {{"status", status}, {"currentPlayer", match["current_player"]}}},
            {"summary", std::move(match["summary"])}};
}

/// The match that the arguments address, which must be one of the caller's.
Json FindOwnMatch(const Call& call) {
    Json match = call.database.Row("SELECT id, version, completed FROM matches JOIN match_players ON match_id = id "
                                   "WHERE id = ? AND owner_id = ? AND player_id = ?",
                                   {call.arguments.Text("matchId"), call.arguments.Text("ownerId"), call.caller});
    if (match.is_null()) {
        throw Refusal::NotFound("You play in no such match");
    }
    return match;
}

/// The caller, then each opponent once.
std::vector<std::string> ReadPlayers(const Call& call) {
    std::vector<std::string> players{call.caller};
    for (const Json& opponent : call.arguments.Array("opponents", maxPlayers)) {
        if (!opponent.contains("id") || !opponent["id"].is_string()) {
            throw Refusal::Malformed("Each opponent needs an id");
        }
        const std::string_view id = TextOf(opponent["id"]);
        if (!call.PlayerExists(id)) {
            throw Refusal::NotFound("There is no such opponent");
        }
        if (std::ranges::find(players, id) == players.end()) {
            players.emplace_back(id);
        }
    }
    if (players.size() < 2) {
        throw Refusal::Malformed("A match needs an opponent");
    }
    return players;
}

void StoreTurn(const Call& call, std::string_view matchId) {
    const std::string nextPlayer = call.arguments.Text("nextPlayer");
    if (!nextPlayer.empty() && !call.database.Exists("SELECT 1 FROM match_players WHERE match_id = ? AND player_id = ?",
                                                     {matchId, nextPlayer})) {
        throw Refusal::Malformed("The next player does not play in this match");
    }
    call.database.Execute("UPDATE matches SET version = version + 1, updated_at = ?, current_player = ?, "
                          "state = ?, statistics = ?, summary = ? WHERE id = ?",
                          {call.now, nextPlayer, call.arguments.Document("matchState"),
                           call.arguments.Document("statistics"), call.arguments.Document("summary", maxSummaryBytes),
                           matchId});
}

Json Create(Call& call) {
    const Json summaryId = call.arguments.Object("summary").value("id", Json());
    const Database::Value key = summaryId.is_string() ? Database::Value(TextOf(summaryId)) : nullptr;
    // The game repeats a request whose reply was lost; that must not start the match twice.
    const Json earlier =
        call.database.Row("SELECT id FROM matches WHERE owner_id = ? AND summary_id = ?", {call.caller, key});
    if (!earlier.is_null()) {
        return Describe(call, TextOf(earlier["id"]));
    }

    const std::string matchId = NewGuid();
    call.database.Execute("INSERT INTO matches (id, owner_id, summary_id, created_at) VALUES (?, ?, ?, ?)",
                          {matchId, call.caller, key, call.now});
    std::int64_t seat = 0;
    for (const std::string& playerId : ReadPlayers(call)) {
        call.database.Execute("INSERT INTO match_players (match_id, player_id, seat) VALUES (?, ?, ?)",
                              {matchId, playerId, seat++});
    }
    StoreTurn(call, matchId);
    return Describe(call, matchId);
}

// Whose turn it is does not matter: a resignation comes out of turn.
Json SubmitTurn(Call& call) {
    const Json match = FindOwnMatch(call);
    if (match["version"] != call.arguments.Integer("version")) {
        throw Refusal(409, BackendReason::VersionMismatch, "The match has changed in the meantime");
    }
    if (match["completed"] == 1) {
        throw Refusal(409, BackendReason::MatchCompleted, "The match is over");
    }
    StoreTurn(call, TextOf(match["id"]));
    return Describe(call, TextOf(match["id"]));
}

// Only the caller's list loses the match: the opponent may not have fetched its last turn yet.
Json Complete(Call& call) {
    const Json match = FindOwnMatch(call);
    const std::string_view matchId = TextOf(match["id"]);
    call.database.Execute("UPDATE match_players SET listed = 0 WHERE match_id = ? AND player_id = ?",
                          {matchId, call.caller});
    call.database.Execute("UPDATE matches SET completed = 1, current_player = '', version = version + 1, "
                          "updated_at = ? WHERE id = ? AND NOT completed",
                          {call.now, matchId});
    return call.database.Row("SELECT version FROM matches WHERE id = ?", {matchId});
}

void Delete(Call& call) {
    const Json match = FindOwnMatch(call);
    call.database.Execute("DELETE FROM matches WHERE id = ?", {TextOf(match["id"])});
}

Json List(Call& call) {
    const Json rows = call.database.Rows("SELECT id FROM match_players JOIN matches ON id = match_id "
                                         "WHERE player_id = ? AND listed = 1 ORDER BY matches.rowid",
                                         {call.caller});
    Json results = Json::array();
    for (const Json& row : rows) {
        results.push_back(Describe(call, TextOf(row["id"])));
    }
    return {{"results", std::move(results)}};
}

} // namespace

void AddMatchOperations(Dispatcher& dispatcher) {
    dispatcher.Add("match.create", Create);
    dispatcher.Add("match.submitTurn", SubmitTurn);
    dispatcher.Add("match.complete", Complete);
    dispatcher.Add("match.delete", Delete);
    dispatcher.Add("match.list", List);
}

} // namespace plinkary::server
