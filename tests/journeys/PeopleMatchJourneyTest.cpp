#include "foundation/files/Files.h"
#include "foundation/files/TemporaryFolder.h"
#include "support/DrivenPlayer.h"
#include "support/ServerProcess.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <set>
#include <thread>

namespace plinkary {
namespace {

using Answers = std::vector<std::string_view>;

/// Words of many categories, so that whatever the round asks for, some count.
const Answers manyAnswers{"apple",  "banana", "orange", "grape",  "dog",    "cat",    "horse",   "cow",
                          "lion",   "red",    "blue",   "green",  "yellow", "arm",    "leg",     "hand",
                          "head",   "tennis", "golf",   "france", "spain",  "italy",  "japan",   "china",
                          "brazil", "paris",  "london", "piano",  "guitar", "car",    "bus",     "train",
                          "pizza",  "bread",  "milk",   "coffee", "rose",   "doctor", "teacher", "winter"};
/// Nothing of any category.
const Answers noAnswers{"zzxq"};

/// The round in play is written on the save store's own thread, in real time, while a driven game's clock runs as fast
/// as its frames: before a kill, wait until that file and any unfinished write beside it have stopped changing.
void WaitForTheRoundInPlayOnDisk(const std::filesystem::path& phone) {
    const auto state = [&] {
        std::string seen;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(phone)) {
            const std::string name = entry.path().filename().string();
            if (name.find("BackupMatch") != std::string::npos || name.find(".partial-") != std::string::npos) {
                std::error_code error;
                seen += fmt::format("{} {};", name, entry.last_write_time(error).time_since_epoch().count());
            }
        }
        return seen;
    };
    using namespace std::chrono_literals;
    std::string last = state();
    for (int still = 0, step = 0; still < 5 && step < 200; ++step) {
        std::this_thread::sleep_for(100ms);
        const std::string now = state();
        still = now == last && now.find(".partial-") == std::string::npos ? still + 1 : 0;
        last = now;
    }
}

/// Two people on phones of their own, who meet through plinkary-server by a random search.
class PeopleMatchJourneyTest : public testing::Test {
protected:
    PeopleMatchJourneyTest() {
        // Bots answer at their next check rather than minutes later, through the configuration that the server hosts.
        std::filesystem::create_directories(ServerFolder() / "content");
        Files::WriteAtomically(ServerFolder() / "content/remote_config.json",
                               R"({"prod_botAIConfig": {"botResponseImmediately": true}})");
        StartServer("0");
        address = server->Address();
        port = address.substr(address.rfind(':') + 1);
    }

    std::filesystem::path ServerFolder() const { return folder.Path() / "server"; }

    void StartServer(const std::string& onPort) {
        server.emplace(std::vector<std::string>{"--data-dir", ServerFolder().string(), "--port", onPort});
        if (server->Address().empty()) {
            throw std::runtime_error("The server did not start: " + server->FirstLine());
        }
    }

    DrivenPlayer Phone(const std::string& name) {
        std::filesystem::create_directories(folder.Path() / name);
        return {folder.Path() / name, {"--server", address}};
    }

    static void Tap(DrivenPlayer& player, std::string_view target) {
        player.WaitFor(fmt::format("\"{}\" to be tappable", target), [&] { return player.CanTap(target); });
        player.Tap(target);
    }

    /// Taps the target once nothing covers it.
    static void TapThrough(DrivenPlayer& player, std::string_view target) {
        GoOnUntil(player, fmt::format("\"{}\" to be tappable", target), [&] { return player.CanTap(target); });
        player.Tap(target);
    }

    /// How many items of that name hold the text. Names of other players come marked as plain text.
    static std::ptrdiff_t CountOf(DrivenPlayer& player, std::string_view name, std::string_view text) {
        return std::ranges::count_if(player.TextsOf(name),
                                     [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
    }

    /// Taps away whatever covers the screen until `condition` holds: rewards, the experience award, popups.
    static void GoOnUntil(DrivenPlayer& player, std::string_view what, const std::function<bool()>& condition) {
        player.WaitFor(what, [&] {
            if (condition()) {
                return true;
            }
            // By name only: the game-over screen's own button says "Next".
            const Json items = player.Do("look")["items"];
            for (const char* button : {"cancel", "next", "claimedButton", "claim", "gotIt", "okay", "ok", "close"}) {
                if (std::ranges::any_of(items, [&](const Json& item) {
                        return item["name"] == button && item["tappable"].get<bool>();
                    })) {
                    player.Tap(button);
                    break;
                }
            }
            return false;
        });
    }

    static void ReachMenu(DrivenPlayer& player) {
        GoOnUntil(player, "the menu", [&] { return player.CanTap("openProfile") && player.CanTap("newGame"); });
    }

    /// Until that screen is the topmost, but for toasts.
    static void GoOnUntilUi(DrivenPlayer& player, std::string_view ui, std::string_view orUi = {}) {
        GoOnUntil(player, ui, [&] {
            Json uis = player.Do("look")["uis"];
            while (!uis.empty() && uis.back().get<std::string>().starts_with("Game.Notification")) {
                uis.erase(uis.size() - 1);
            }
            const std::string top = uis.empty() ? "" : uis.back().get<std::string>();
            return top == ui || (!orUi.empty() && top == orUi);
        });
    }

    /// The first start, as a new guest.
    static void StartAsGuest(DrivenPlayer& player, std::string_view name) {
        player.Launch();
        Tap(player, "agree");
        Tap(player, "loginGuest");
        Tap(player, "guestName");
        player.Enter(name);
        ReachMenu(player);
    }

    /// From the result screen to the answer field of the round that waits for the player.
    static void StartRound(DrivenPlayer& player) {
        Tap(player, "playRound");
        // A new power-up, or the letter of a bonus round, is explained as the round starts, before the clock runs.
        player.Wait(5s);
        player.WaitFor("the answer field", [&] {
            for (const std::string_view button : {"gotIt", "ok"}) {
                if (player.CanTap(button)) {
                    player.Tap(button);
                }
            }
            return player.SeesUi("Game.CoreGameUI") && !player.SeesUi("Game.PowerUpExplainDialog") &&
                   player.CanTap("quit");
        });
    }

    /// Plays the round that waits for the player, from the match's result screen.
    /// `freeAnswer` buys one answer that counts, so that the round is not lost for want of a word. `until` stops the
    /// wait before the result screen.
    static void PlayRound(DrivenPlayer& player, const Answers& answers, bool freeAnswer = false,
                          const std::function<bool()>& until = {}) {
        GoOnUntilUi(player, "Game.ResultScreen");
        // A reward's dialog may still come over the result screen.
        GoOnUntil(player, "a round to play", [&] {
            if (player.CanTap("playRound")) {
                return true;
            }
            if (player.CanTap("nextRound")) {
                player.Tap("nextRound");
            }
            return false;
        });
        StartRound(player);
        for (const std::string_view answer : answers) {
            player.Enter(answer);
        }
        if (freeAnswer) {
            Tap(player, "extraAnswer");
            player.Wait(1s);
        }
        Tap(player, "quit");
        if (until) {
            GoOnUntil(player, "the end of the round", until);
        } else {
            GoOnUntilUi(player, "Game.ResultScreen", "Game.GameOverScreen");
        }
    }

    /// From the result screen back to the menu.
    static void BackToMenu(DrivenPlayer& player) {
        GoOnUntilUi(player, "Game.ResultScreen");
        Tap(player, "back");
        ReachMenu(player);
    }

    /// Opens the match that waits for the player, the first in the list.
    static void OpenMyTurn(DrivenPlayer& player) {
        GoOnUntil(player, "my turn", [&] { return player.Sees("Your turn") && player.CanTap("matchRow"); });
        player.Tap("matchRow");
    }

    /// A match against the bot that a random search gives a new player: one round, and then the player resigns, as
    /// whole matches would cost minutes. The search counts the match all the same.
    static void PlayBotMatch(DrivenPlayer& player) {
        // The menu's timed popups may come over it, or over the list of opponents.
        TapThrough(player, "newGame");
        TapThrough(player, "randomOpponent");
        PlayRound(player, {"apple", "dog"});
        TapThrough(player, "resign");
        Tap(player, "accept");
        GoOnUntilUi(player, "Game.ResultScreen", "Game.GameOverScreen");
        if (player.SeesUi("Game.GameOverScreen")) {
            Tap(player, "continue");
        }
        BackToMenu(player);
    }

    /// The number on the profile's card of matches won.
    static int MatchesWon(DrivenPlayer& player) {
        TapThrough(player, "openProfile");
        player.WaitFor("the profile", [&] { return !player.TextsOf("textNumber").empty(); });
        const int won = std::stoi(player.TextsOf("textNumber").front());
        Tap(player, "back");
        ReachMenu(player);
        return won;
    }

    /// Both phones, each as a new guest past their first two matches, which are against bots.
    void StartBothPastTheirBotMatches(DrivenPlayer& ada, DrivenPlayer& bob) {
        StartAsGuest(bob, "Bob");
        StartAsGuest(ada, "Ada");
        for (DrivenPlayer* player : {&ada, &bob}) {
            PlayBotMatch(*player);
            PlayBotMatch(*player);
        }
    }

    /// Starts a random search, which finds Bob, the only other player looking.
    static void FindBob(DrivenPlayer& ada) {
        TapThrough(ada, "newGame");
        TapThrough(ada, "randomOpponent");
        ada.WaitFor("Bob as the opponent", [&] { return ada.Sees("Bob"); });
    }

    TemporaryFolder folder;
    std::optional<ServerProcess> server;
    std::string address;
    std::string port;
};

// Folders made beforehand as others could read them, with a file that an earlier build left readable.
TEST_F(PeopleMatchJourneyTest, EveryFileAndFolderThatTheGameAndTheServerMakeIsPrivate) {
    namespace fs = std::filesystem;
    const fs::path solo = folder.Path() / "solo";
    fs::create_directories(solo);
    Files::WriteAtomically(solo / "earlier.txt", "from an earlier build");
    for (const fs::path& made : {solo, solo / "earlier.txt", ServerFolder(), ServerFolder() / "backend.sqlite"}) {
        fs::permissions(made, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    }
    server->Stop(SIGTERM);
    StartServer(port);
    DrivenPlayer builtIn(solo, {});
    StartAsGuest(builtIn, "Solo");
    DrivenPlayer online = Phone("online");
    StartAsGuest(online, "Online");
    builtIn.Quit();
    online.Quit();
    server->Stop(SIGTERM);

    std::vector<std::string> open;
    std::set<std::string> names;
    for (const fs::path& root : {solo, folder.Path() / "online", ServerFolder()}) {
        const auto check = [&](const fs::path& path) {
            names.insert(path.filename().string());
            if ((fs::symlink_status(path).permissions() & (fs::perms::group_all | fs::perms::others_all)) !=
                fs::perms::none) {
                open.push_back(fs::relative(path, folder.Path()).string());
            }
        };
        check(root);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            check(entry.path());
        }
    }
    EXPECT_THAT(open, testing::IsEmpty());
    for (const char* name : {"analytics.jsonl", "preferences.json", "backend.sqlite", "HttpCache", "earlier.txt"}) {
        EXPECT_TRUE(names.contains(name)) << name;
    }
}

TEST_F(PeopleMatchJourneyTest, TwoPlayersPastTheirBotMatchesMeetByARandomSearchAndAgreeOnTheScores) {
    DrivenPlayer ada = Phone("ada");
    DrivenPlayer bob = Phone("bob");
    StartBothPastTheirBotMatches(ada, bob);
    const int adaWon = MatchesWon(ada);
    const int bobWon = MatchesWon(bob);

    // Ada wins every round.
    FindBob(ada);
    PlayRound(ada, manyAnswers, true);
    BackToMenu(ada);
    // Whoever completes a round plays the next at once.
    for (DrivenPlayer* player : {&bob, &ada, &bob, &ada}) {
        const bool isAda = player == &ada;
        OpenMyTurn(*player);
        PlayRound(*player, isAda ? manyAnswers : noAnswers, isAda);
        PlayRound(*player, isAda ? manyAnswers : noAnswers, isAda);
        BackToMenu(*player);
    }
    OpenMyTurn(bob);
    PlayRound(bob, noAnswers);
    GoOnUntilUi(bob, "Game.GameOverScreen");
    bob.WaitFor("the scores", [&] { return bob.TextsOf("playerScore").size() == 2; });
    const std::vector<std::string> bobSees = bob.TextsOf("playerScore");
    bob.Wait(3s);
    bob.Shot("people-game-over-bob");

    GoOnUntil(ada, "the finished match", [&] { return ada.CanTap("collect"); });
    ada.Tap("collect");
    GoOnUntilUi(ada, "Game.GameOverScreen");
    ada.WaitFor("the scores", [&] { return ada.TextsOf("playerScore").size() == 2; });
    const std::vector<std::string> adaSees = ada.TextsOf("playerScore");
    ada.Wait(3s);
    ada.Shot("people-game-over-ada");

    ASSERT_EQ(adaSees.size(), 2U);
    EXPECT_THAT(bobSees, testing::ElementsAre(adaSees[1], adaSees[0])) << "each sees their own score first";
    EXPECT_EQ(adaSees[0], "5");
    EXPECT_EQ(adaSees[1], "0");
    for (DrivenPlayer* player : {&ada, &bob}) {
        Tap(*player, "continue");
        BackToMenu(*player);
    }
    EXPECT_EQ(MatchesWon(ada), adaWon + 1);
    EXPECT_EQ(MatchesWon(bob), bobWon);
}

TEST_F(PeopleMatchJourneyTest, ATurnCutShortIsSentOnceAtTheNextStartAndOnePlayedOfflineArrivesLater) {
    DrivenPlayer ada = Phone("ada");
    DrivenPlayer bob = Phone("bob");
    StartBothPastTheirBotMatches(ada, bob);

    FindBob(ada);
    StartRound(ada);
    for (const std::string_view answer : {"tulip", "walrus", "violin"}) {
        ada.Enter(answer);
    }
    ada.WaitFor("the three answers", [&] { return ada.Sees("violin"); });
    // A kill in the same moment as the last answer may come before its write; this turn is cut short a little later.
    ada.Wait(1s);
    WaitForTheRoundInPlayOnDisk(folder.Path() / "ada");
    ada.Kill();
    ada.Launch();
    ReachMenu(ada);
    ada.WaitFor("Bob's turn", [&] { return ada.Sees("Bob") && !ada.Sees("Your turn"); });

    GoOnUntil(bob, "Ada's match", [&] { return CountOf(bob, "opponentName", "Ada") > 0; });
    EXPECT_EQ(CountOf(bob, "opponentName", "Ada"), 1);
    EXPECT_EQ(ada.CountLogLines("Request: CreateMatchWithInitTurn"), 1);
    OpenMyTurn(bob);
    PlayRound(bob, {"zzxq"});
    // The answers come in one after another.
    bob.WaitFor("Ada's answers", [&] { return bob.TextsOf("answerText").size() >= 4; });
    bob.Wait(2s);
    EXPECT_THAT(bob.TextsOf("answerText"), testing::UnorderedElementsAre("zzxq", "tulip", "walrus", "violin"));

    // The round that Bob completes he goes on to play; the next round is the turn that is sent.
    server->Stop(SIGKILL);
    PlayRound(bob, noAnswers, false, [&] { return bob.Sees("check your internet connection"); });
    StartServer(port);
    BackToMenu(bob);
    OpenMyTurn(ada);
    PlayRound(ada, manyAnswers);
    ada.WaitFor("Bob's answer of the second round", [&] { return CountOf(ada, "answerText", "zzxq") == 1; });
}

} // namespace
} // namespace plinkary
