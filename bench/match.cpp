// Whole matches against a bot, as a returning player plays them, each benchmark in a process of its own: the main
// thread's time per frame and the peak memory over one match in which every round's board fills to 100 rows and is
// scrolled, the same match on a fresh install, which compiles and draws everything for the first time, and the memory
// that 45 more matches leave behind.

#include "BenchGame.h"
#include "core/config/PVGameDatabase.h"
#include "core/saves/GameData.h"
#include "engine/Engine.h"
#include "engine/window/OffscreenWindow.h"
#include "foundation/files/Files.h"
#include "foundation/files/TemporaryFolder.h"
#include "matches/bots/BotAIConfig.h"
#include "matches/bots/BotConfig.h"
#include "matches/manager/MatchManager.h"
#include "round/categories/CategoryDB.h"
#include "round/match/LocalPlayer.h"
#include "round/match/UserMatch.h"

#include <fmt/ranges.h>

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <optional>
#include <thread>

namespace plinkary::bench {
namespace {

constexpr int boardRows = 100;
constexpr int quickAnswers = 6;
constexpr int firstCountedMatch = 5;
constexpr int lastMatch = 50;

double Milliseconds(Seconds time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

/// The main thread's time on each frame, but for those in which a scene is loaded or unloaded and the one after, when
/// the new scene starts, which are kept apart. Names alone would miss a scene that is loaded again.
///
/// Also the wait from a tap on "Play" until the answer field takes keys, less the round screen's own intro: on a phone
/// each frame lasts its work or a frame's interval, whichever is longer, and the intro is the time from the round
/// screen's showing to the field's opening that the screen's waits and show animation take on the frame clock.
class FrameRecorder final : public Owner {
public:
    FrameRecorder(BenchGame& game) : _game(game) {
        if (const char* slow = std::getenv("PLINKARY_SLOW_FRAME_MS")) {
            _slowMilliseconds = std::atof(slow);
            _shown = game.GetDriver().Uis();
        }
        game.GetDriver().onFrame.Connect(this, [this](Seconds time) { Record(time); });
        SceneManager::Get().onSceneLoaded.Connect(this, [this](Scene&, LoadSceneMode) { _changing = true; });
        SceneManager::Get().onSceneUnloaded.Connect(this, [this](const std::string&) { _changing = true; });
    }

    void StartRound() {
        _waiting = true;
        _waited = 0;
        _introStart.reset();
    }
    void RoundReady() {
        if (std::exchange(_waiting, false) && _introStart) {
            readyMilliseconds.push_back(_waited - Milliseconds(Engine::Get().clock.realtime - *_introStart));
        }
    }

    bool recording = false;
    std::vector<double> milliseconds;
    std::vector<double> sceneMilliseconds;
    std::vector<double> readyMilliseconds;

private:
    void Record(Seconds time) {
        const bool changed = std::exchange(_changing, false);
        ++_frame;
        if (_slowMilliseconds) {
            ReportSlow(time, changed);
        }
        if (recording) {
            (changed || _justChanged ? sceneMilliseconds : milliseconds).push_back(Milliseconds(time));
        }
        _justChanged = changed;
        if (_waiting) {
            _waited += std::max(Milliseconds(time), Milliseconds(OffscreenWindow::FrameTime));
            if (!_introStart && _game.SeesUi("Game.CoreGameUI")) {
                _introStart = Engine::Get().clock.realtime;
            }
        }
    }

    /// Names each frame that took longer than asked, with the screens that came and went in it.
    void ReportSlow(Seconds time, bool changed) {
        std::vector<std::string> shown = _game.GetDriver().Uis();
        if (recording && Milliseconds(time) > *_slowMilliseconds) {
            const auto missingFrom = [](const std::vector<std::string>& names, const std::vector<std::string>& in) {
                std::vector<std::string> missing;
                std::ranges::copy_if(names, std::back_inserter(missing),
                                     [&](const std::string& name) { return std::ranges::find(in, name) == in.end(); });
                return fmt::format("{}", fmt::join(missing, " "));
            };
            fmt::print(stderr, "slow frame {} {:.1f} ms{}: top {}, gone [{}], new [{}]\n", _frame, Milliseconds(time),
                       changed || _justChanged ? " (scene change)" : "", shown.empty() ? "-" : shown.back(),
                       missingFrom(_shown, shown), missingFrom(shown, _shown));
        }
        _shown = std::move(shown);
    }

    BenchGame& _game;
    std::optional<double> _slowMilliseconds;
    std::vector<std::string> _shown;
    int _frame = 0;
    bool _changing = false;
    bool _justChanged = false;
    bool _waiting = false;
    double _waited = 0;
    std::optional<Seconds> _introStart;
};

class MatchPlayer {
public:
    explicit MatchPlayer(BenchGame& game, FrameRecorder* frames = nullptr) : _game(game), _frames(frames) {}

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
        if (_frames) {
            _frames->StartRound();
        }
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
        if (_frames) {
            _frames->RoundReady();
        }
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
    FrameRecorder* _frames;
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

/// The files that writes put in place by rename, on the main thread and on the others.
class Replacements {
public:
    Replacements()
        : _counting([this](Files::Operation operation, const std::filesystem::path&) {
              if (operation == Files::Operation::Rename) {
                  ++(std::this_thread::get_id() == _mainThread ? main : other);
              }
              return false;
          }) {}

    std::atomic<int> main = 0;
    std::atomic<int> other = 0;

private:
    std::thread::id _mainThread = std::this_thread::get_id();
    Files::ScopedFault _counting;
};

void OneMatch(const std::filesystem::path& folder) {
    BenchGame game(folder, true);
    StartAtTheMenu(game);
    FrameRecorder frames(game);
    // From here the peak is the match's own.
    std::ofstream("/proc/self/clear_refs") << "5";
    frames.recording = true;
    std::optional<Replacements> replacements(std::in_place);
    MatchPlayer(game, &frames).PlayMatch(true);
    game.Get<GameData>().FlushSaves();
    const int mainReplacements = replacements->main;
    const int otherReplacements = replacements->other;
    replacements.reset();
    frames.recording = false;
    const double peak = StatusMegabytes("VmHWM");
    std::ranges::sort(frames.milliseconds);
    const auto& times = frames.milliseconds;
    fmt::print("{:.3f} {:.3f} {:.3f} {} {} {:.3f} {:.3f} {:.1f} {} {}\n", times[times.size() * 99 / 100], times.back(),
               times[times.size() / 2], times.size(), frames.sceneMilliseconds.size(),
               std::ranges::max(frames.sceneMilliseconds), std::ranges::max(frames.readyMilliseconds), peak,
               mainReplacements, otherReplacements);
}

double Megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

void ManyMatches(const std::filesystem::path& folder) {
    BenchGame game(folder, true);
    StartAtTheMenu(game);
    double counted = 0;
    for (int match = 1; match <= lastMatch; ++match) {
        MatchPlayer(game).PlayMatch(false);
        // Standard error, so that a run cut short still shows the trend.
        const struct mallinfo2 heap = mallinfo2();
        fmt::print(stderr,
                   "match {} VmRSS {:.1f} MB (anonymous {:.1f}, files {:.1f}; heap in use {:.1f}, free {:.1f}; {:.1f} "
                   "mapped apart)\n",
                   match, StatusMegabytes("VmRSS"), StatusMegabytes("RssAnon"), StatusMegabytes("RssFile"),
                   Megabytes(heap.uordblks), Megabytes(heap.fordblks), Megabytes(heap.hblkhd));
        if (match == firstCountedMatch) {
            counted = StatusMegabytes("VmRSS");
        }
    }
    fmt::print("{:.1f} {:.1f}\n", counted, StatusMegabytes("VmRSS"));
}

struct MatchFigures {
    double p99 = 0;
    double max = 0;
    double median = 0;
    int frames = 0;
    int sceneFrames = 0;
    double sceneMax = 0;
    double ready = 0;
    double peak = 0;
    int mainReplacements = 0;
    int otherReplacements = 0;
};

MatchFigures RunMatch(const std::vector<std::string>& arguments) {
    MatchFigures figures;
    if (std::sscanf(RunChild(arguments).c_str(), "%lf %lf %lf %d %d %lf %lf %lf %d %d", &figures.p99, &figures.max,
                    &figures.median, &figures.frames, &figures.sceneFrames, &figures.sceneMax, &figures.ready,
                    &figures.peak, &figures.mainReplacements, &figures.otherReplacements) != 10) {
        throw std::runtime_error("the match printed no figures");
    }
    return figures;
}

/// A copy of the returning player's folder as a new install of this version would have it: no picture drawn and no
/// kind of font remembered yet. Qt's own cache of compiled templates is pointed at an empty folder by the child.
std::filesystem::path FreshInstall(const std::filesystem::path& folder) {
    const std::filesystem::path fresh = folder / "fresh";
    std::filesystem::create_directories(fresh / "player");
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path() != fresh) {
            std::filesystem::copy(entry.path(), fresh / "player" / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
        }
    }
    std::vector<std::filesystem::path> caches;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(fresh / "player")) {
        const std::filesystem::path name = entry.path().filename();
        if ((name == "Pictures" || name == "Fonts.list") && entry.path().parent_path().filename() == "Cache") {
            caches.push_back(entry.path());
        }
    }
    for (const std::filesystem::path& cache : caches) {
        std::filesystem::remove_all(cache);
    }
    return fresh;
}

void Run(bool withGrowth) {
    Log::SetConsoleThreshold(LogType::Error);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const TemporaryFolder folder;
    PrepareReturningPlayer(folder.Path());
    const std::filesystem::path fresh = FreshInstall(folder.Path());

    const MatchFigures match = RunMatch({"--match", folder.Path().string()});
    fmt::print("frame_median_ms {:.2f} ms\nframe_p99_ms {:.2f} ms\nframe_max_ms {:.2f} ms\n", match.median, match.p99,
               match.max);
    fmt::print("frame_count {} frames\nframe_scene_changes {} frames\nframe_scene_change_max_ms {:.2f} ms\n",
               match.frames, match.sceneFrames, match.sceneMax);
    fmt::print("round_ready_ms {:.1f} ms\n", match.ready);
    fmt::print("memory_mb {:.1f} MB\n", match.peak);
    fmt::print("file_replacements_main_thread {} files\nfile_replacements_other_threads {} files\n",
               match.mainReplacements, match.otherReplacements);

    const MatchFigures first = RunMatch({"--first-launch", fresh.string()});
    fmt::print("frame_first_launch_p99_ms {:.2f} ms\nframe_first_launch_max_ms {:.2f} ms\n", first.p99, first.max);
    fmt::print("frame_first_launch_scene_change_max_ms {:.2f} ms\nround_first_launch_ready_ms {:.1f} ms\n",
               first.sceneMax, first.ready);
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
    } else if (arguments.size() == 2 && arguments[0] == "--first-launch") {
        // Before Qt starts, so that it finds no template compiled by an earlier run.
        setenv("QML_DISK_CACHE_PATH", (std::filesystem::path(arguments[1]) / "qmlcache").c_str(), 1);
        plinkary::bench::OneMatch(std::filesystem::path(arguments[1]) / "player");
    } else if (arguments.size() == 2 && arguments[0] == "--matches") {
        plinkary::bench::ManyMatches(arguments[1]);
    } else {
        // The fifty matches take a while: "--no-growth" leaves them out.
        plinkary::bench::Run(arguments != std::vector<std::string>{"--no-growth"});
    }
}
