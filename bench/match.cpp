// Whole matches against a bot, as a returning player plays them, each benchmark in a process of its own: the main
// thread's time per frame and the peak memory over one match in which every round's board fills to 100 rows and is
// scrolled, and the memory that 45 more matches leave behind.

#include "BenchGame.h"
#include "core/config/PVGameDatabase.h"
#include "core/saves/GameData.h"
#include "foundation/files/TemporaryFolder.h"
#include "matches/bots/BotAIConfig.h"
#include "matches/bots/BotConfig.h"
#include "matches/manager/MatchManager.h"
#include "round/categories/CategoryDB.h"
#include "round/match/LocalPlayer.h"
#include "round/match/UserMatch.h"

namespace plinkary::bench {
namespace {

constexpr int boardRows = 100;
constexpr int quickAnswers = 6;
constexpr int firstCountedMatch = 5;
constexpr int lastMatch = 50;

/// The main thread's time on each frame, but for those in which a scene is loaded or unloaded and the one after, when
/// the new scene starts. Names alone would miss a scene that is loaded again.
class FrameRecorder final : public Owner {
public:
    explicit FrameRecorder(Driver& driver) {
        driver.onFrame.Connect(this, [this](Seconds time) { Record(time); });
        SceneManager::Get().onSceneLoaded.Connect(this, [this](Scene&, LoadSceneMode) { _changing = true; });
        SceneManager::Get().onSceneUnloaded.Connect(this, [this](const std::string&) { _changing = true; });
    }

    bool recording = false;
    std::vector<double> milliseconds;
    int sceneFrames = 0;

private:
    void Record(Seconds time) {
        const bool changed = std::exchange(_changing, false);
        if (recording) {
            if (changed || _justChanged) {
                ++sceneFrames;
            } else {
                milliseconds.push_back(std::chrono::duration<double, std::milli>(time).count());
            }
        }
        _justChanged = changed;
    }

    bool _changing = false;
    bool _justChanged = false;
};

class MatchPlayer {
public:
    explicit MatchPlayer(BenchGame& game) : _game(game) {}

    /// From the menu to the menu again, after the match is over.
    void PlayMatch(bool fullRounds) {
        _game.Tap("newGame");
        _game.WaitFor("the opponents", [this] {
            if (_game.CanTap("randomOpponent")) {
                return true;
            }
            PassOn();
            return false;
        });
        _game.Tap("randomOpponent");
        for (int round = 0;; ++round) {
            if (round > 0 && !WaitForTheBot()) {
                // The bot played the last turn, so the match went to the finished ones while nobody looked.
                return;
            }
            if (PlayRound(fullRounds)) {
                break;
            }
        }
        _game.Tap("continue");
        GoOnUntil("Game.ResultScreen");
        BackToTheMenu();
    }

private:
    /// True when the match is over.
    bool PlayRound(bool fullRound) {
        _game.ExpectUi("Game.ResultScreen");
        _game.WaitFor("a page to play", [this] {
            if (_game.CanTap("playRound")) {
                return true;
            }
            if (_game.CanTap("nextRound")) {
                _game.Tap("nextRound");
            }
            return false;
        });
        _game.Tap("playRound");
        _game.WaitFor("the answer field", [this] {
            // A new power-up is explained, and some rounds are announced, before the clock runs.
            for (const std::string_view button : {"gotIt", "ok"}) {
                if (_game.CanTap(button)) {
                    _game.Tap(button);
                }
            }
            return _game.GetDriver().CanType() && !_game.SeesUi("Game.PowerUpExplainDialog");
        });
        // Some modes end the round at the first wrong answer.
        const auto canType = [this] {
            return _game.GetDriver().WaitUntil([this] { return _game.GetDriver().CanType(); }, 1s);
        };
        for (const std::string& word : Words(fullRound ? boardRows : quickAnswers)) {
            if (!canType()) {
                break;
            }
            _game.Enter(word);
        }
        if (fullRound && canType()) {
            for (const SwipeDirection direction :
                 {SwipeDirection::Down, SwipeDirection::Down, SwipeDirection::Up, SwipeDirection::Up}) {
                _game.GetDriver().Swipe(direction);
            }
            // The clock runs out while nobody looks, as looking costs far more than a frame.
            _game.GetDriver().WaitUntil([this] { return !_game.GetDriver().CanType(); }, 60s);
        } else if (canType()) {
            _game.Tap("quit");
        }
        GoOnUntil("Game.ResultScreen", "Game.GameOverScreen");
        return _game.SeesUi("Game.GameOverScreen");
    }

    /// The answers of the categories in play, then made-up words, so that each gives a row of its own.
    std::vector<std::string> Words(int count) {
        std::vector<std::string> words;
        const auto categories = _game.Get<PVGameDatabase>().Get<CategoryDB>();
        for (const MatchPtr& match : _game.Get<GameData>().GetProfileData<UserMatch>()->matches) {
            if (match->LastRoundIsPlaying()) {
                _matchId = match->id;
                if (const CategoryPtr category = categories->GetCategoryById(match->LastRound()->categoryId)) {
                    for (const Answer& answer : category->answers) {
                        words.push_back(answer.answer);
                    }
                }
            }
        }
        words.resize(std::min<std::size_t>(words.size(), count));
        for (int filler = 0; std::ssize(words) < count; ++filler) {
            words.push_back(fmt::format("zyqx{}", filler));
        }
        return words;
    }

    /// Past the revive offer, the experience award, rewards, ads and what they offer, until one of those screens is up.
    void GoOnUntil(std::string_view ui, std::string_view orUi = {}) {
        _game.WaitFor(ui, [&] {
            if (_game.SeesUi(ui) || (!orUi.empty() && _game.SeesUi(orUi))) {
                return true;
            }
            PassOn();
            return false;
        });
    }

    /// Taps whatever moves on without buying or giving anything up.
    void PassOn() {
        for (const std::string_view button :
             {"cancel", "next", "claim", "continue", "playForFree", "skipAd", "closeAd"}) {
            if (_game.CanTap(button)) {
                _game.Tap(button);
                return;
            }
        }
    }

    void BackToTheMenu() {
        _game.WaitFor("the way back", [this] {
            if (_game.CanTap("back") && !_game.SeesUi("Game.RewardDialog")) {
                return true;
            }
            PassOn();
            return false;
        });
        _game.Tap("back");
        _game.ExpectMenu();
    }

    /// False when the bot's turn ended the match.
    bool WaitForTheBot() {
        BackToTheMenu();
        const auto over = [this] {
            const MatchPtr match = _game.Get<MatchManager>().FindMatch(_matchId);
            return !match || match->isOver();
        };
        // Bots look every ten seconds, so twice a second is often enough to look for their turn.
        for (Seconds waited{}; !(_game.Sees("Your turn") && _game.CanTap("matchRow")); waited += 0.5s) {
            if (over()) {
                return false;
            }
            // A longer list may have scrolled the turn's heading out of view.
            if (_game.Get<MatchManager>().FindMatch(_matchId)->GetCurrentTurnPlayer() == LocalPlayerId() &&
                !_game.Sees("Your turn")) {
                _game.GetDriver().Swipe(SwipeDirection::Down);
            }
            if (waited > 120s) {
                _game.ExpectText("Your turn");
                _game.ExpectUi("matchRow");
            }
            _game.Wait(0.5s);
            PassOn();
        }
        _game.Tap("matchRow");
        return true;
    }

    BenchGame& _game;
    /// Of the match in play, as of its last round.
    std::string _matchId;
};

/// The returning player at the menu, with bots that answer at their next check rather than minutes later.
void StartAtTheMenu(BenchGame& game) {
    Log::SetConsoleThreshold(LogType::Error);
    game.Launch();
    game.ExpectMenu();
    game.Get<PVGameDatabase>().Get<BotAIConfig>()->botResponseImmediately = true;
    // The fixed bots wait minutes on the device's clock, which the virtual frames hardly move.
    for (const auto& bot : game.Get<PVGameDatabase>().Get<BotConfig>()->bots) {
        bot->responseMinute = 0;
    }
}

void OneMatch(const std::filesystem::path& folder) {
    BenchGame game(folder, true);
    StartAtTheMenu(game);
    FrameRecorder frames(game.GetDriver());
    // From here the peak is the match's own.
    std::ofstream("/proc/self/clear_refs") << "5";
    frames.recording = true;
    MatchPlayer(game).PlayMatch(true);
    frames.recording = false;
    const double peak = StatusMegabytes("VmHWM");
    std::ranges::sort(frames.milliseconds);
    const auto& times = frames.milliseconds;
    fmt::print("{:.3f} {:.3f} {:.3f} {} {} {:.1f}\n", times[times.size() * 99 / 100], times.back(),
               times[times.size() / 2], times.size(), frames.sceneFrames, peak);
}

void ManyMatches(const std::filesystem::path& folder) {
    BenchGame game(folder, true);
    StartAtTheMenu(game);
    double counted = 0;
    for (int match = 1; match <= lastMatch; ++match) {
        MatchPlayer(game).PlayMatch(false);
        // Standard error, so that a run cut short still shows the trend.
        fmt::print(stderr, "match {} VmRSS {:.1f} MB\n", match, StatusMegabytes("VmRSS"));
        if (match == firstCountedMatch) {
            counted = StatusMegabytes("VmRSS");
        }
    }
    fmt::print("{:.1f} {:.1f}\n", counted, StatusMegabytes("VmRSS"));
}

void Run(bool withGrowth) {
    Log::SetConsoleThreshold(LogType::Error);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const TemporaryFolder folder;
    PrepareReturningPlayer(folder.Path());

    double p99 = 0;
    double max = 0;
    double median = 0;
    int frames = 0;
    int sceneFrames = 0;
    double peak = 0;
    if (std::sscanf(RunChild({"--match", folder.Path().string()}).c_str(), "%lf %lf %lf %d %d %lf", &p99, &max, &median,
                    &frames, &sceneFrames, &peak) != 6) {
        throw std::runtime_error("the match printed no figures");
    }
    fmt::print("frame_median_ms {:.2f} ms\nframe_p99_ms {:.2f} ms\nframe_max_ms {:.2f} ms\n", median, p99, max);
    fmt::print("frame_count {} frames\nframe_scene_changes {} frames\n", frames, sceneFrames);
    fmt::print("memory_mb {:.1f} MB\n", peak);
    if (withGrowth) {
        double fifth = 0;
        double last = 0;
        if (std::sscanf(RunChild({"--matches", folder.Path().string()}).c_str(), "%lf %lf", &fifth, &last) != 2) {
            throw std::runtime_error("the matches printed no figures");
        }
        fmt::print("memory_match_{}_mb {:.1f} MB\nmemory_match_{}_mb {:.1f} MB\n", firstCountedMatch, fifth, lastMatch,
                   last);
        fmt::print("memory_growth_mb {:.1f} MB\n", last - fifth);
    }
}

} // namespace
} // namespace plinkary::bench

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 2 && arguments[0] == "--match") {
        plinkary::bench::OneMatch(arguments[1]);
    } else if (arguments.size() == 2 && arguments[0] == "--matches") {
        plinkary::bench::ManyMatches(arguments[1]);
    } else {
        // The fifty matches take a while: "--no-growth" leaves them out.
        plinkary::bench::Run(arguments != std::vector<std::string>{"--no-growth"});
    }
}
