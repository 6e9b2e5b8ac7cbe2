#include "server/features/Matches.h"

#include "foundation/crypto/Tokens.h"
#include "foundation/text/Strings.h"
#include "server/dispatch/Dispatcher.h"
#include "server/features/MatchSummary.h"

#include <algorithm>
#include <array>

namespace plinkary::server {
namespace {

constexpr std::size_t maxPlayers = 8;
constexpr std::size_t maxSummaryBytes = 1024 * 1024;
/// After this long without a turn the players' devices count a match as abandoned and complete it.
constexpr std::chrono::days abandonedAfter{7};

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
    Json match = call.database.Row("SELECT id, version, completed, current_player, summary "
                                   "FROM matches JOIN match_players ON match_id = id "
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

Refusal NotYours(const char* message) {
    return {403, BackendReason::NotYourTurn, message};
}

const Json& Member(const Json& object, const char* key) {
    static const Json none;
    return object.is_object() && object.contains(key) ? object[key] : none;
}

bool IsUnset(const Json& value) {
    return value.is_null() || value == "";
}

/// Whether the summary ends the match for the caller, as a resignation or a declined challenge does.
bool QuitsNow(const Call& call, const Json& stored, const Json& submitted) {
    return std::ranges::any_of(std::array{"resign", "rejectId"}, [&](const char* key) {
        return IsUnset(Member(stored, key)) && Member(submitted, key) == call.caller;
    });
}

/// A player may resign, leave or decline for themselves only, and never take it back.
void CheckQuitters(const Call& call, const Json& stored, const Json& submitted) {
    for (const char* key : {"resign", "leaver", "rejectId"}) {
        const Json& before = Member(stored, key);
        const Json& after = Member(submitted, key);
        if (after != before && !(IsUnset(before) && (IsUnset(after) || after == call.caller))) {
            throw NotYours("A player may end a match only for themselves");
        }
    }
}

// The game reads a number or a text as a flag, so only false or nothing leaves a turn unplayed.
bool HasPlayed(const Json& turn) {
    const auto isEmpty = [](const Json& value) { return value.is_null() || value == false || value == Json::array(); };
    return !isEmpty(Member(turn, "played")) || !isEmpty(Member(turn, "answers")) ||
           !isEmpty(Member(turn, "bonusScores"));
}

/// The turns of a round, or null.
Json* TurnsOf(Json& rounds, std::size_t index) {
    if (!rounds.is_array() || index >= rounds.size() || !rounds[index].is_object()) {
        return nullptr;
    }
    const auto turns = rounds[index].find("players");
    return turns != rounds[index].end() && turns->is_array() ? &*turns : nullptr;
}

/// Puts back every turn that another player has played, and the caller's own turn in a round where another has played
/// too, since its answers are then known to the caller; refuses a turn played in another player's name.
void KeepPlayedTurns(const Call& call, Json stored, Json& submitted) {
    Json& storedRounds = stored.is_object() ? stored["rounds"] : stored;
    Json none;
    Json& rounds = submitted.is_object() && submitted.contains("rounds") ? submitted["rounds"] : none;
    for (std::size_t index = 0; storedRounds.is_array() && index < storedRounds.size(); ++index) {
        Json* const storedTurns = TurnsOf(storedRounds, index);
        const Json& storedRound = storedTurns ? *storedTurns : Json::array();
        const bool othersPlayed = std::ranges::any_of(
            storedRound, [&](const Json& kept) { return Member(kept, "userId") != call.caller && HasPlayed(kept); });
        for (const Json& kept : storedRound) {
            if (!HasPlayed(kept) || (Member(kept, "userId") == call.caller && !othersPlayed)) {
                continue;
            }
            Json* const turns = TurnsOf(rounds, index);
            const auto turn = turns ? std::ranges::find(*turns, Member(kept, "userId"),
                                                        [](const Json& entry) { return Member(entry, "userId"); })
                                    : Json::iterator();
            if (!turns || turn == turns->end()) {
                throw NotYours("A turn may not drop what has been played");
            }
            *turn = kept;
        }
    }
    for (std::size_t index = 0; rounds.is_array() && index < rounds.size(); ++index) {
        Json* const turns = TurnsOf(rounds, index);
        Json* const storedTurns = TurnsOf(storedRounds, index);
        for (const Json& turn : turns ? *turns : Json::array()) {
            const bool kept = storedTurns && std::ranges::find(*storedTurns, turn) != storedTurns->end();
            if (Member(turn, "userId") != call.caller && HasPlayed(turn) && !kept) {
                throw NotYours("A player may play only their own turns");
            }
        }
    }
}

/// The game matches keys in any case, so a second spelling of a key checked here would be read past the checks.
void CheckSpelling(const Json& object, std::initializer_list<std::string_view> keys) {
    if (!object.is_object()) {
        return;
    }
    for (const auto& [key, value] : object.items()) {
        for (const std::string_view checked : keys) {
            if (key != checked && EqualsNoCase(key, checked)) {
                throw Refusal::Malformed("A member of the summary is spelled unlike the game writes it");
            }
        }
    }
}

void CheckSummarySpelling(const Json& summary) {
    CheckSpelling(summary, {"rounds", "resign", "leaver", "rejectId"});
    const Json& rounds = Member(summary, "rounds");
    for (const Json& round : rounds.is_array() ? rounds : Json::array()) {
        CheckSpelling(round, {"players"});
        const Json& turns = Member(round, "players");
        for (const Json& turn : turns.is_array() ? turns : Json::array()) {
            CheckSpelling(turn, {"userId", "played", "answers", "bonusScores"});
        }
    }
}

/// A round opens only once the one before it is over, and no later round past the match's length, as on the devices.
/// The devices play only the last round, so a turn that opened more would leave rounds that nobody is ever asked to
/// play, and the match to be settled as abandoned by whoever the last one waits for.
void CheckNewRounds(const MatchSummaryReading& summary, std::size_t known) {
    const std::size_t most = summary.tournament ? 1 : static_cast<std::size_t>(std::max(summary.totalRound, 0));
    for (std::size_t index = std::max<std::size_t>(known, 1); summary.readable && index < summary.turns.size();
         ++index) {
        if (index >= most || !summary.roundsOver[index - 1]) {
            throw NotYours("A round opens only once the one before it is over");
        }
    }
}

/// Play ends a match once its rounds are over, so a later turn may not change how many there are, nor leave out of a
/// round a player who has turns in the match, which would make the round over without them. A match that begins
/// malformed is the devices' to read past.
void CheckShape(const Json& stored, const Json& submitted) {
    const MatchSummaryReading before = ReadMatchSummary(stored);
    const MatchSummaryReading after = ReadMatchSummary(submitted);
    if (!before.readable) {
        return;
    }
    CheckNewRounds(after, before.turns.size());
    if (after.totalRound != before.totalRound || after.tournament != before.tournament ||
        after.ownerId != before.ownerId) {
        throw NotYours("A turn may not change how the match ends");
    }
    std::vector<std::string> everyone;
    for (const std::vector<std::string>& turns : before.turns) {
        std::ranges::copy_if(turns, std::back_inserter(everyone),
                             [&](const std::string& id) { return std::ranges::find(everyone, id) == everyone.end(); });
    }
    for (std::size_t index = 0; index < after.turns.size(); ++index) {
        const std::vector<std::string>& kept = index < before.turns.size() ? before.turns[index] : everyone;
        if (!std::ranges::all_of(kept, [&](const std::string& id) {
                return std::ranges::find(after.turns[index], id) != after.turns[index].end();
            })) {
            throw NotYours("A round keeps a turn for every player of the match");
        }
    }
}

/// The player named by the last turn; when it named nobody while the match goes on, whom the summary names, as the
/// devices see it.
std::string PlayerToMove(const Json& match) {
    const std::string_view named = TextOf(match["current_player"]);
    return named.empty() ? ReadMatchSummary(match["summary"]).toMove : std::string(named);
}

/// The summary to store for the caller's turn. Out of turn a player may only resign or decline, and the rounds stay
/// as they were.
Json CheckedSummary(const Call& call, const Json& match, Json submitted) {
    const Json& stored = match["summary"];
    CheckSummarySpelling(submitted);
    CheckQuitters(call, stored, submitted);
    if (PlayerToMove(match) == call.caller) {
        KeepPlayedTurns(call, stored, submitted);
        CheckShape(stored, submitted);
        return submitted;
    }
    if (!QuitsNow(call, stored, submitted)) {
        throw NotYours("The match waits for another player's turn");
    }
    if (stored.is_object() && stored.contains("rounds")) {
        submitted["rounds"] = stored["rounds"];
    } else {
        submitted.erase("rounds");
    }
    return submitted;
}

/// Nobody else has played yet when a match begins, nor ended it.
void CheckFirstTurn(const Call& call, Json summary) {
    CheckSummarySpelling(summary);
    CheckQuitters(call, Json::object(), summary);
    KeepPlayedTurns(call, Json::object(), summary);
    CheckNewRounds(ReadMatchSummary(summary), 0);
}

/// The devices name the player their summary waits for. Naming oneself otherwise would keep the move and lock the other
/// player out until the match counts as abandoned by them.
void CheckNextPlayer(const Call& call, const std::string& nextPlayer, const Json& summary) {
    if (nextPlayer != call.caller) {
        return;
    }
    const MatchSummaryReading reading = ReadMatchSummary(summary);
    if (!reading.readable || (!reading.over && reading.toMove != call.caller)) {
        throw NotYours("A turn names the player whom the match waits for");
    }
}

void StoreTurn(const Call& call, std::string_view matchId, const std::string& summary) {
    const std::string nextPlayer = call.arguments.Text("nextPlayer");
    if (!nextPlayer.empty() && !call.database.Exists("SELECT 1 FROM match_players WHERE match_id = ? AND player_id = ?",
                                                     {matchId, nextPlayer})) {
        throw Refusal::Malformed("The next player does not play in this match");
    }
    call.database.Execute("UPDATE matches SET version = version + 1, updated_at = ?, current_player = ?, "
                          "state = ?, statistics = ?, summary = ? WHERE id = ?",
                          {call.now, nextPlayer, call.arguments.Document("matchState"),
                           call.arguments.Document("statistics"), summary, matchId});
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
    const std::string summary = call.arguments.Document("summary", maxSummaryBytes);
    CheckFirstTurn(call, call.arguments.Object("summary"));
    CheckNextPlayer(call, call.arguments.Text("nextPlayer"), call.arguments.Object("summary"));
    StoreTurn(call, matchId, summary);
    return Describe(call, matchId);
}

Json SubmitTurn(Call& call) {
    const Json match = FindOwnMatch(call);
    if (match["version"] != call.arguments.Integer("version")) {
        throw Refusal(409, BackendReason::VersionMismatch, "The match has changed in the meantime");
    }
    if (match["completed"] == 1) {
        throw Refusal(409, BackendReason::MatchCompleted, "The match is over");
    }
    // Checked for its size as the game sent it.
    call.arguments.Document("summary", maxSummaryBytes);
    const Json summary = CheckedSummary(call, match, call.arguments.Object("summary"));
    CheckNextPlayer(call, call.arguments.Text("nextPlayer"), summary);
    StoreTurn(call, TextOf(match["id"]), DumpJson(summary));
    return Describe(call, TextOf(match["id"]));
}

/// Whether the summary says the match is over, as the devices read it, or the match has been left alone for so long
/// that it counts as abandoned. A turn that names no next player does not end it.
bool IsSettled(const Call& call, const Json& match) {
    const Json& summary = match["summary"];
    const bool quit = std::ranges::any_of(std::array{"resign", "leaver", "rejectId"},
                                          [&](const char* key) { return !IsUnset(Member(summary, key)); });
    return quit || ReadMatchSummary(summary).over ||
           call.database.Exists("SELECT 1 FROM matches WHERE id = ? AND updated_at <= ?",
                                {TextOf(match["id"]), call.now - abandonedAfter});
}

// Only the caller's list loses the match: the opponent may not have fetched its last turn yet. A match that is still
// being played goes on for the others, and the player it waits for cannot put it away.
Json Complete(Call& call) {
    const Json match = FindOwnMatch(call);
    const std::string_view matchId = TextOf(match["id"]);
    const bool settled = match["completed"] == 1 || IsSettled(call, match);
    if (!settled && PlayerToMove(match) == call.caller) {
        throw NotYours("The match waits for your turn");
    }
    call.database.Execute("UPDATE match_players SET listed = 0 WHERE match_id = ? AND player_id = ?",
                          {matchId, call.caller});
    if (settled) {
        call.database.Execute("UPDATE matches SET completed = 1, current_player = '', version = version + 1, "
                              "updated_at = ? WHERE id = ? AND NOT completed",
                              {call.now, matchId});
    }
    return call.database.Row("SELECT version FROM matches WHERE id = ?", {matchId});
}

// Each player deletes the match from their own list; it goes once nobody lists it.
void Delete(Call& call) {
    const Json match = FindOwnMatch(call);
    const std::string_view matchId = TextOf(match["id"]);
    call.database.Execute("UPDATE match_players SET listed = 0 WHERE match_id = ? AND player_id = ?",
                          {matchId, call.caller});
    call.database.Execute("DELETE FROM matches WHERE id = ? AND NOT EXISTS "
                          "(SELECT 1 FROM match_players WHERE match_id = ? AND listed)",
                          {matchId, matchId});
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
