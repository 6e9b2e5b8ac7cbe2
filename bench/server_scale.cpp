// How much slower the server's busiest operations are with 100,000 players and matches than with 1,000.

#include "foundation/crypto/Tokens.h"
#include "foundation/files/TemporaryFolder.h"
#include "foundation/json/Json.h"
#include "server/Server.h"
#include "server/storage/Database.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace plinkary::server {
namespace {

using Microseconds = std::chrono::duration<double, std::micro>;

constexpr int rounds = 301;
constexpr int activePlayers = 50;
constexpr int matchesEach = 10;
const BackendApp app{"bench", "bench"};
const Json summary{{"rounds", std::string(1000, 'x')}};

/// A server with a given population, a few of whom are playing right now.
class World {
public:
    explicit World(std::int64_t population) : _server({.dataFolder = _folder.Path(), .app = app}) {
        const Json opponents = Populate(population);
        for (int index = 0; index < activePlayers; ++index) {
            const Json login =
                Call({}, "account.authenticateAnonymous", {{"anonymousId", RandomToken()}, {"createIfMissing", true}});
            Player& player = _players.emplace_back(JsonString(login, "sessionId"), JsonString(login, "profileId"));
            for (int match = 0; match < matchesEach; ++match) {
                Json arguments = Turn(player);
                arguments["opponents"] = Json::array({opponents[index * matchesEach + match]});
                player.match = Call(player.session, "match.create", arguments);
            }
        }
    }

    void ListMatches() { Call(NextPlayer().session, "match.list", Json::object()); }

    void SubmitTurn() {
        Player& player = NextPlayer();
        Json arguments = Turn(player);
        for (const char* key : {"ownerId", "matchId", "version"}) {
            arguments[key] = player.match[key];
        }
        player.match = Call(player.session, "match.submitTurn", arguments);
    }

    void ReadTop100() {
        Call(NextPlayer().session, "leaderboard.readPage",
             {{"leaderboardId", "GlobalHighScore"}, {"from", 0}, {"to", 99}});
    }

private:
    struct Player {
        std::string session;
        std::string id;
        Json match;
    };

    // The player keeps the turn, so that each of their turns is accepted.
    static Json Turn(const Player& player) {
        return {{"nextPlayer", player.id},
                {"summary", summary},
                {"matchState", Json::object()},
                {"statistics", Json::object()}};
    }

    /// Writes straight to the database, which is far quicker than a call for each. Returns some of the players.
    Json Populate(std::int64_t population) {
        Database database(_folder.Path() / Server::databaseName);
        Transaction transaction(database);
        database.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                         "INSERT INTO players (id, name, last_login) SELECT hex(randomblob(16)), 'Player', i FROM n",
                         {population});
        database.Execute("INSERT INTO scores SELECT id, 'GlobalHighScore', random() % 9999, 0, '{}' FROM players");
        database.Execute("INSERT INTO matches (id, owner_id, created_at, summary) "
                         "SELECT hex(randomblob(16)), id, 0, ? FROM players",
                         {summary.dump()});
        database.Execute("INSERT INTO match_players SELECT id, owner_id, 0, 1 FROM matches");
        database.Execute("INSERT OR IGNORE INTO match_players SELECT matches.id, players.id, 1, 1 "
                         "FROM matches JOIN players ON players.rowid = matches.rowid % ? + 1",
                         {population});
        transaction.Commit();
        return database.Rows("SELECT id FROM players ORDER BY random() LIMIT ?", {activePlayers * matchesEach});
    }

    Json Call(const std::string& session, std::string_view operation, const Json& arguments) {
        const HttpResponse response =
            _server.Handle(BackendProtocol::Request(app, operation, arguments.dump(), session));
        if (!response.IsSuccess()) {
            throw std::runtime_error(response.body);
        }
        return ParseJson(response.body)["data"];
    }

    Player& NextPlayer() { return _players[_callCount++ % _players.size()]; }

    TemporaryFolder _folder;
    Server _server;
    std::vector<Player> _players;
    std::size_t _callCount = 0;
};

/// The median time in each world. They take turns, so that a busy machine slows both alike.
std::array<Microseconds, 2> Measure(std::array<World, 2>& worlds, void (World::*operation)()) {
    std::array<std::vector<Microseconds>, 2> times;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t world = 0; world < worlds.size(); ++world) {
            const auto start = std::chrono::steady_clock::now();
            (worlds[world].*operation)();
            times[world].push_back(std::chrono::steady_clock::now() - start);
        }
    }
    std::ranges::for_each(times, std::ranges::sort);
    return {times[0][rounds / 2], times[1][rounds / 2]};
}

void Run() {
    std::array worlds{World(1'000), World(100'000)};
    double worstRatio = 0;
    for (const auto& [name, operation] : {std::pair{"list_matches", &World::ListMatches},
                                          {"submit_turn", &World::SubmitTurn},
                                          {"top_100", &World::ReadTop100}}) {
        const auto [small, large] = Measure(worlds, operation);
        fmt::print("server_{0}_1k {1:.0f} us\nserver_{0}_100k {2:.0f} us\n", name, small.count(), large.count());
        worstRatio = std::max(worstRatio, large / small);
    }
    fmt::print("server_scale_ratio {:.2f} x\n", worstRatio);
}

} // namespace
} // namespace plinkary::server

int main() {
    plinkary::server::Run();
}
