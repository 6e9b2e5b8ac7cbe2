/*
 * Tests the navigation bar twice: with sample tabs that show their own names, and with the game's
 * real screens. The bar opens tabs, keeps the earlier ones in a history and takes the back key
 * through the listener given to its tabs, so the tests tap or press back and compare the top
 * screen with History. A recorder for the appear event tells when showing the bar makes its sound.
 */
#include "menus/navigation/NavigationBar.h"
#include "core/debug/DebugMode.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/state/MemCached.h"
#include "foundation/math/Color.h"
#include "support/game/OnlineGameTest.h"
#include "support/game/UITest.h"
#include "ui/manager/UIData.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

using testing::ElementsAre;

/// A tab: it shows its name, and its back key goes back through the tabs.
class SampleTabScreen final : public BaseScreen {
public:
    void OnSetup(const Param& param) override {
        // Screens pushed over the bar come without one.
        if (INavigationListener* const* listener = param.As<INavigationListener*>()) {
            // The parameter holds a pointer to the interface, so As gives a pointer to that
            // pointer, or null when there is none.
            _listener = *listener;
        }
        GetNode().Require("tabName").Set("text", Builder()->Name);
    }
    void OnBack() override { _listener->OnItemBackKey(); }

private:
    INavigationListener* _listener = nullptr;
};

class NavigationBarTest : public UITest {
protected:
    NavigationBarTest() {
        UIData& data = *Ui().UiData;
        // All tabs share one class and one template and differ only in name, which OnSetup writes
        // into tabName; that text is how Top tells them apart.
        for (const char* name : {"TabA", "TabB", "TabT", "TabC"}) {
            data.Add<SampleTabScreen>(name, UIStyle::Screen(), "SampleTabScreen");
        }
        data.Add<SampleTabScreen>("Other", UIStyle::Screen(), "SampleTabScreen");
        data.Add<NavigationBar>("Bar", UIStyle::On(Layers::Navigation), "SampleNavigationBar");
        Container::Global().Resolve<GameEventManager>().Listen(
            {&owner, [this](int, const Param& data) { appeared.push_back(data.Text()); }}, {GameEvent::SFX::Appear});
    }

    NavigationBar& Open() {
        Ui().Show("Bar");
        Wait(1s);
        Settle();
        return *FindObjectOfType<NavigationBar>();
    }

    std::string Top() {
        Settle();
        return TextOf("tabName");
    }

    std::vector<std::string> appeared;
};

TEST_F(NavigationBarTest, TheCachedTabOpensFirstAndTheEntryIsUsedUp) {
    // Counted from zero in the order TabA, TabB, TabT, TabC, entry 3 is TabC.
    MemCached::Set(NavigationBar::OpenTabKey, 3);
    NavigationBar& bar = Open();
    EXPECT_EQ(Top(), "TabC");
    EXPECT_TRUE(bar.History().empty());
    EXPECT_FALSE(MemCached::GetParam(NavigationBar::OpenTabKey).HasValue());
    EXPECT_TRUE(bar.IsVisible());
    EXPECT_THAT(appeared, ElementsAre("Start"));
    Shot("navigation-bar");
}

TEST_F(NavigationBarTest, BackGoesThroughTheTabsOpenedBeforeAndThenToTheFirst) {
    NavigationBar& bar = Open();
    EXPECT_EQ(Top(), "TabA");
    Tap("tabB");
    EXPECT_EQ(Top(), "TabB");
    Tap("tabC");
    EXPECT_EQ(Top(), "TabC");
    EXPECT_THAT(bar.History(), ElementsAre("TabA", "TabB"));

    // From TabC with the history TabA, TabB, the first press leaves TabB with TabA in the history,
    // and the second leaves TabA with none; a third has nothing left to go back to and stays.
    PressBack();
    EXPECT_EQ(Top(), "TabB");
    PressBack();
    EXPECT_EQ(Top(), "TabA");
    EXPECT_TRUE(bar.History().empty());
    PressBack();
    EXPECT_EQ(Top(), "TabA");
    EXPECT_FALSE(CanTap("tabA")) << "the chosen tab takes no taps";

    Tap("tabB");
    bar.OnItemOpenUi("TabC");
    EXPECT_EQ(Top(), "TabC");
    bar.OnItemOpenUi("nothing");
    EXPECT_EQ(Top(), "TabC");
}

TEST_F(NavigationBarTest, AScreenOverTheTabsHidesTheBarUntilATabIsOnTopAgain) {
    NavigationBar& bar = Open();
    const auto other = Ui().PushScreen("Other");
    Settle();
    // The bar takes a moment to disappear, so its visibility is read only after half a second.
    Wait(0.5s);
    EXPECT_FALSE(bar.IsVisible());
    bar.OpenUi("TabB");
    Settle();
    EXPECT_TRUE(bar.History().empty()) << "a hidden bar opens nothing";

    // Opening the bar has already recorded one Start; without clearing, the single entry expected
    // below would not prove that the bar sounded on its return.
    appeared.clear();
    Ui().Pop(other);
    Settle();
    Wait(1s);
    EXPECT_TRUE(bar.IsVisible());
    EXPECT_EQ(Top(), "TabA");
    bar.PlayAnimationShow();
    Wait(1s);
    EXPECT_THAT(appeared, ElementsAre("Start")) << "only a show from nearly invisible sounds";
    bar.OpenUi("TabB");
    EXPECT_EQ(Top(), "TabB");
}

TEST_F(NavigationBarTest, TheTimeTrialTabFollowsItsDebugSwitch) {
    DebugMode::SetEnableTimeTrial(false);
    NavigationBar& bar = Open();
    EXPECT_FALSE(Sees("Time Trial"));
    DebugMode::SetEnableTimeTrial(true);
    // The open bar is told to look at the switch again, and the two frames let the change show.
    bar.CheckDebugTimeTrial();
    RunFrames(2);
    EXPECT_TRUE(Sees("Time Trial"));
}

/// The game's own bar over the menu, with the game's screens behind its tabs.
class GameNavigationBarTest : public OnlineGameTest {
protected:
    void SetUp() override {
        StartAsGuest();
        Wait(1s);
    }
};

TEST_F(GameNavigationBarTest, EachTabOpensItsScreenAndTheBackKeyWalksBackThroughThem) {
    Service<UIManager>().Show("Game.NavigationBar");
    ExpectUi("Game.ProfileScreen");
    Wait(1s);
    NavigationBar& bar = *FindObjectOfType<NavigationBar>();
    EXPECT_TRUE(bar.IsVisible());
    Shot("game-navigation-bar");

    Tap("Leaderboard");
    ExpectUi("Game.LeaderBoardScreen");
    Wait(1s);
    const Color handle = bar.GetNode().Require("barHandle").Get<Color>("color");
    const Color sky = *Color::TryParse("#00B1F0");
    EXPECT_NEAR(handle.r, sky.r, 0.01);
    EXPECT_NEAR(handle.g, sky.g, 0.01);
    EXPECT_NEAR(handle.b, sky.b, 0.01);
    Tap("Settings");
    ExpectUi("Game.SettingScreen");
    EXPECT_THAT(bar.History(), ElementsAre("Game.ProfileScreen", "Game.LeaderBoardScreen"));

    // Two history entries need two presses, newest first; Present has to follow the shown screen
    // each time, and at the end the history is empty.
    for (const char* before : {"Game.LeaderBoardScreen", "Game.ProfileScreen"}) {
        Wait(1s);
        PressBack();
        ExpectUi(before);
        EXPECT_EQ(bar.Present(), before);
    }
    EXPECT_TRUE(bar.History().empty());
    ExpectNoUi("Game.SettingScreen");

    Tap("Store");
    ExpectUi("Game.StoreScreen");
    Wait(1s);
    EXPECT_TRUE(bar.IsVisible());
}

} // namespace
} // namespace plinkary
