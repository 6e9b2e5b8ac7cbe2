// The menu coming back after a match's result screen, which hid it, as a returning player with a few matches and
// every page open sees it: the main thread's worst frame from the back button until the menu stands and has filled
// in, the worst frame of a turn to each other page a second later, and the objects that the menu's screens hold.

#include "BenchGame.h"
#include "app/tools/UnlockedProfile.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "foundation/files/TemporaryFolder.h"
#include "matches/manager/MatchManager.h"
#include "menus/sections/MenuPages.h"
#include "menus/sections/SectionBUI.h"
#include "ui/manager/UIManager.h"
#include "ui/screens/BaseUI.h"

#include <QQuickItem>

#include <chrono>

namespace plinkary::bench {
namespace {

constexpr int returns = 9;

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

class MenuReturns {
public:
    explicit MenuReturns(BenchGame& game) : _game(game) {
        game.GetDriver().onFrame.Connect(&game, [this](Seconds time) {
            _worst = std::max(_worst, std::chrono::duration<double, std::milli>(time).count());
        });
    }

    /// The worst frame from the back button on the result screen of the first match until the menu has filled in.
    double Return() {
        _game.Tap("matchRow");
        _game.WaitFor("the result", [this] { return _game.CanTap("back"); });
        _game.Wait(1s);
        _worst = 0;
        _game.Tap("back");
        _game.WaitFor("the menu", [this] { return _game.MenuTakesTaps(); });
        // What the menu still fills in once it takes taps belongs to its return too.
        _game.Wait(1s);
        return _worst;
    }

    /// The worst frame of the taps on each other page's tab, a second apart, then back to the first.
    double TurnThePages() {
        const std::vector<std::string> tabs = TabNames();
        double worst = 0;
        for (std::size_t index = 1; index < tabs.size(); ++index) {
            _worst = 0;
            _game.Tap(tabs[index]);
            _game.Wait(1s);
            worst = std::max(worst, _worst);
        }
        _game.Tap(tabs.front());
        _game.Wait(1s);
        return worst;
    }

    void Print() const {
        for (BaseUI* const ui : _game.Get<UIManager>().PresentList()) {
            fmt::print("menu_objects_{} {} objects\n", ui->Builder()->Name.substr(ui->Builder()->Name.find('.') + 1),
                       ui->GetNode().Item().findChildren<QObject*>().size() + 1);
        }
    }

private:
    std::vector<std::string> TabNames() {
        for (BaseUI* const ui : _game.Get<UIManager>().PresentList()) {
            if (dynamic_cast<SectionBUI*>(ui)) {
                std::vector<std::string> names;
                for (const QQuickItem* tab : ui->GetNode().Require("tabs").Item().childItems()) {
                    names.push_back(tab->objectName().toStdString());
                }
                return names;
            }
        }
        throw std::runtime_error("the menu's pages are not shown");
    }

    BenchGame& _game;
    double _worst = 0;
};

void Run() {
    Log::SetConsoleThreshold(LogType::Error);
    const TemporaryFolder folder;
    PrepareReturningPlayer(folder.Path());
    BenchGame game(folder.Path(), true);
    game.Launch();
    game.ExpectMenu();

    UnlockEverything();
    const auto profile = game.Get<GameData>().GetProfileData<UserProfile>();
    for (const TabTemplatePage& kind : game.Get<MenuPages>().pageTemplates) {
        if (kind.notice) {
            (*profile->profile).*kind.notice = true;
        }
    }
    profile->Save();
    for (const char* name : {"Grace", "Linus", "Ken"}) {
        Profile opponent;
        opponent.id = opponent.name = name;
        opponent.multiplayerVersion = profile->profile->multiplayerVersion;
        game.Get<MatchManager>().CreateMatchWithMineTopic(opponent);
    }
    game.Get<MatchManager>().onFetchSuccess.Emit();
    game.ExpectMenu();
    game.Wait(2s);

    MenuReturns menu(game);
    std::vector<double> returned;
    std::vector<double> turned;
    for (int i = 0; i < returns; ++i) {
        returned.push_back(menu.Return());
        turned.push_back(menu.TurnThePages());
    }
    fmt::print("menu_return_frame_max_ms {:.2f} ms\n", Median(returned));
    fmt::print("menu_return_frame_worst_ms {:.2f} ms\n", std::ranges::max(returned));
    fmt::print("menu_page_turn_frame_max_ms {:.2f} ms\n", Median(turned));
    fmt::print("menu_page_turn_frame_worst_ms {:.2f} ms\n", std::ranges::max(turned));
    menu.Print();
}

} // namespace
} // namespace plinkary::bench

int main() {
    plinkary::bench::Run();
}
