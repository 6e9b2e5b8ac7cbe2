/*
 * Keeps one score for each player and board, and reads a board a page at a time. Both operations
 * look the board up in the fixed table first, so an unknown name is refused before any query runs.
 * Ranks are not stored but counted while a page is read.
 */
#include "server/features/Leaderboards.h"

#include "server/dispatch/Dispatcher.h"

#include <array>

namespace plinkary::server {
namespace {

constexpr std::int64_t maxPageSize = 100;
constexpr std::int64_t maxIndex = 1'000'000'000;
constexpr std::size_t maxDataBytes = 256 * 1024;

// Latest lets a lower score replace a higher one; Best does not.
enum class Keeps { Latest, Best };

struct Board {
    std::string_view id;
    Keeps keeps;
};

constexpr std::array boards{
    Board{"GlobalHighScore", Keeps::Latest},
    Board{"GlobalTimeTrialHighScore", Keeps::Best},
    Board{"GlobalTimeTrialHighScoreNew", Keeps::Best},
};

const Board& ReadBoard(const Call& call) {
    const auto board = std::ranges::find(boards, call.arguments.Text("leaderboardId"), &Board::id);
    if (board == boards.end()) {
        throw Refusal::NotFound("There is no such leaderboard");
    }
    return *board;
}

void PostScore(Call& call) {
    const Board& board = ReadBoard(call);
    // ?6 is true for a Latest board, so the update then always applies. On a Best board with 500
    // stored, a post of 400 or of 500 again changes nothing, and the old posted_at keeps its place
    // among equals.
    call.database.Execute("INSERT INTO scores VALUES (?1, ?2, ?3, ?4, ?5) "
                          "ON CONFLICT DO UPDATE SET score = ?3, posted_at = ?4, data = ?5 WHERE ?6 OR ?3 > score",
                          {call.caller, board.id, call.arguments.Integer("score"), call.now,
                           call.arguments.Document("data", maxDataBytes), board.keeps == Keeps::Latest});
}

// Of equal scores the earlier one ranks higher.
Json ReadPage(Call& call) {
    const std::int64_t from = call.arguments.Integer("from", 0, maxIndex);
    // Both ends are included: from 20 to 29 gives LIMIT 10 OFFSET 20.
    const std::int64_t to = call.arguments.Integer("to", from, from + maxPageSize - 1);
    Json rows = call.database.Rows("SELECT id AS playerId, score, data, name, picture_url AS pictureUrl "
                                   "FROM scores JOIN players ON id = player_id WHERE board = ? "
                                   "ORDER BY score DESC, posted_at LIMIT ? OFFSET ?",
                                   {ReadBoard(call).id, to - from + 1, from});
    std::int64_t index = from;
    for (Json& row : rows) {
        row["index"] = index;
        // The index counts from zero and the rank from one, so the first row of that page has
        // index 20 and rank 21.
        row["rank"] = ++index;
    }
    return {{"leaderboard", std::move(rows)}};
}

} // namespace

void AddLeaderboardOperations(Dispatcher& dispatcher) {
    dispatcher.Add("leaderboard.postScore", PostScore);
    dispatcher.Add("leaderboard.readPage", ReadPage);
}

} // namespace plinkary::server
