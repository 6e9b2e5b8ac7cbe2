// The main thread's worst frame while each screen that a player opens outside a match comes in and fills, and while
// it goes again: from the menu as a returning player opens them, and the screens of a new player's first launch.
// Each screen is opened in a process of its own, so that none is helped by a screen opened before it.

#include "BenchGame.h"
#include "core/startup/Bootstrap.h"
#include "foundation/files/TemporaryFolder.h"

#include <array>
#include <sstream>

namespace plinkary::bench {
namespace {

constexpr int runs = 3;
/// Long enough for what a screen makes over its first frames, lists and pictures among them.
constexpr Seconds settle = 1.5s;

double Milliseconds(Seconds time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

/// The worst frame since the last `Take`.
class WorstFrame final : public Owner {
public:
    explicit WorstFrame(BenchGame& game) {
        game.GetDriver().onFrame.Connect(this, [this](Seconds time) { _worst = std::max(_worst, Milliseconds(time)); });
    }
    double Take() { return std::exchange(_worst, 0.0); }

private:
    double _worst = 0;
};

/// A screen reached from the menu: what opens it, its name among the shown UIs, and what leaves it.
struct Visit {
    std::string_view figure;
    std::string_view ui;
    std::string_view open;
    std::string_view leave = "back";
};

constexpr std::array visits{
    Visit{"profile", "Game.ProfileScreen", "openProfile"},
    Visit{"leaderboard", "Game.LeaderBoardScreen", "openLeaderboard"},
    Visit{"settings", "Game.SettingScreen", "openSettings"},
    Visit{"store", "Game.StoreScreen", "openStore"},
    Visit{"free_coins", "Game.RewardedAdWarningDialog", "freeCoins", "close"},
    Visit{"topics", "Game.FollowedCategoriesScreen", "manageTopics"},
    Visit{"opponents", "Game.OpponentSelectionScreen", "newGame"},
};

/// Opens and leaves one screen as a returning player, and prints the worst opening and closing frames.
void OneVisit(const std::filesystem::path& folder, std::string_view figure) {
    const auto* visit = std::ranges::find(visits, figure, &Visit::figure);
    if (visit == visits.end()) {
        throw std::runtime_error(fmt::format("no screen is measured as {}", figure));
    }
    Log::SetConsoleThreshold(LogType::Error);
    BenchGame game(folder, true);
    game.Launch();
    game.ExpectMenu();
    // The menu's own filling in is not the screen's.
    game.Wait(settle);
    WorstFrame frames(game);
    const double idle = (game.Wait(settle), frames.Take());
    game.Tap(visit->open);
    game.WaitFor(visit->ui, [&] { return game.SeesUi(visit->ui) && game.CanTap(visit->leave); });
    game.Wait(settle);
    const double opening = frames.Take();
    game.Tap(visit->leave);
    game.WaitFor("the menu", [&] { return !game.SeesUi(visit->ui) && game.MenuTakesTaps(); });
    game.Wait(settle);
    const double closing = frames.Take();
    fmt::print("{:.3f} {:.3f} {:.3f}\n", opening, closing, idle);
}

/// A new player's way from the consent screen to the menu: the frames from each tap until the next screen takes its
/// tap and has settled. Leaving the consent screen starts the rest of the start-up, which these frames hold too.
void FirstLaunch(const std::filesystem::path& folder) {
    Log::SetConsoleThreshold(LogType::Error);
    BenchGame game(folder, true);
    game.hasTakenDailyBonus = false;
    game.Launch();
    game.WaitFor("start-up", [] { return !Bootstrap::IsBooting(); });
    WorstFrame frames(game);
    const auto until = [&](std::string_view ui, std::string_view next) {
        game.WaitFor(ui, [&] { return game.SeesUi(ui) && game.CanTap(next); });
        game.Wait(settle);
        return frames.Take();
    };
    // The consent screen comes with the start-up, whose frames are the start benchmark's.
    game.WaitFor("Game.GDPRScreen", [&] { return game.SeesUi("Game.GDPRScreen") && game.CanTap("agree"); });
    frames.Take();
    game.Tap("agree");
    const double login = until("Game.LoginScreen", "loginGuest");
    game.Tap("loginGuest");
    const double name = until("Game.AccountCreationScreen", "guestName");
    game.Tap("guestName");
    game.Enter("Ada");
    const double news = until("Game.UpdatePopupScreen", "okay");
    game.Tap("okay");
    const double bonus = until("Game.DailyLoginBonus", "claimedButton");
    fmt::print("{:.3f} {:.3f} {:.3f} {:.3f}\n", login, name, news, bonus);
}

std::vector<double> Figures(const std::vector<std::string>& arguments, std::size_t count) {
    std::istringstream text(RunChild(arguments));
    std::vector<double> figures(count);
    for (double& figure : figures) {
        if (!(text >> figure)) {
            throw std::runtime_error(fmt::format("{} printed too few figures", fmt::join(arguments, " ")));
        }
    }
    return figures;
}

/// The median of the runs, and their worst, since one run beside a busy neighbour says little.
void Print(std::string_view name, const std::vector<double>& values) {
    fmt::print("{} {:.2f} ms\n{}_worst {:.2f} ms\n", name, Median(values), name, std::ranges::max(values));
}

void Run(std::string_view only) {
    Log::SetConsoleThreshold(LogType::Error);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const TemporaryFolder folder;
    const std::filesystem::path player = folder.Path() / "player";
    PrepareReturningPlayer(player);
    const auto copy = [&](int run) {
        const std::filesystem::path each = folder.Path() / fmt::format("run{}", run);
        std::filesystem::remove_all(each);
        std::filesystem::copy(player, each, std::filesystem::copy_options::recursive);
        return each;
    };
    std::vector<double> idle;
    for (const Visit& visit : visits) {
        if (!only.empty() && only != visit.figure) {
            continue;
        }
        std::vector<double> opening;
        std::vector<double> closing;
        for (int run = 0; run < runs; ++run) {
            const auto figures = Figures({"--visit", copy(run).string(), std::string(visit.figure)}, 3);
            opening.push_back(figures[0]);
            closing.push_back(figures[1]);
            idle.push_back(figures[2]);
        }
        Print(fmt::format("screen_{}_open_ms", visit.figure), opening);
        Print(fmt::format("screen_{}_close_ms", visit.figure), closing);
    }
    if (!idle.empty()) {
        // What the menu's own frames come to when nothing opens, for scale.
        Print("screen_menu_idle_ms", idle);
    }
    if (only.empty() || only == "first_launch") {
        std::vector<std::vector<double>> screens(4);
        for (int run = 0; run < runs; ++run) {
            const std::filesystem::path fresh = folder.Path() / fmt::format("fresh{}", run);
            std::filesystem::remove_all(fresh);
            const auto figures = Figures({"--first-launch", fresh.string()}, screens.size());
            for (std::size_t screen = 0; screen < screens.size(); ++screen) {
                screens[screen].push_back(figures[screen]);
            }
        }
        const std::array names{"consent_to_login", "name", "news", "daily_bonus"};
        for (std::size_t screen = 0; screen < screens.size(); ++screen) {
            Print(fmt::format("screen_first_launch_{}_open_ms", names[screen]), screens[screen]);
        }
    }
}

} // namespace
} // namespace plinkary::bench

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 3 && arguments[0] == "--visit") {
        plinkary::bench::OneVisit(arguments[1], arguments[2]);
    } else if (arguments.size() == 2 && arguments[0] == "--first-launch") {
        plinkary::bench::FirstLaunch(arguments[1]);
    } else {
        // One screen's figure, such as "store" or "first_launch", when named.
        plinkary::bench::Run(arguments.empty() ? std::string_view() : std::string_view(arguments[0]));
    }
}
