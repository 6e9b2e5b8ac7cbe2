#include "backend/players/UserInfoManager.h"
#include "engine/Engine.h"
#include "round/statistics/Statistic.h"
#include "support/game/MatchScreenTest.h"
#include "ui/layers/UICanvas.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

/// Ada on the menu, with one friend on the leaderboard.
class MenuWaysTest : public MatchScreenTest {
protected:
    void SetUp() override {
        MatchScreenTest::SetUp();
        UserInfoPtr linus = UserInfoManager::FakeData("linus", "Linus", "");
        linus->statistic->leaderboardScore = 120;
        Service<UserInfoManager>().fakeFriends.push_back(linus);
    }
};

/// Each screen is reached by a tap on each step from the menu, and each back key closes only the topmost one.
TEST_F(MenuWaysTest, EveryScreenIsReachedByTappingAndLeftByTheBackKey) {
    struct Step {
        const char* tap;
        const char* opens;
    };
    const std::vector<std::vector<Step>> ways = {
        {{"openProfile", "Game.ProfileScreen"}},
        {{"openProfile", "Game.ProfileScreen"}, {"pickImage", "Game.AvatarImagePickerPopup"}},
        {{"openProfile", "Game.ProfileScreen"}, {"pickFrame", "Game.AvatarFramePickerPopup"}},
        {{"openProfile", "Game.ProfileScreen"}, {"pickBadge", "Game.AvatarBadgePickerPopup"}},
        {{"openLeaderboard", "Game.LeaderBoardScreen"}, {"Linus", "Game.FriendProfileScreen"}},
        {{"manageTopics", "Game.FollowedCategoriesScreen"}},
        {{"openSettings", "Game.SettingScreen"}, {"followUsCell", "Game.FollowUsScreen"}},
    };
    ExpectMenu();
    Wait(1s);
    const std::vector<std::string> menu = GetDriver().Uis();
    for (const std::vector<Step>& way : ways) {
        SCOPED_TRACE(way.back().opens);
        ExpectMenu();
        for (const Step& step : way) {
            Wait(2s);
            Tap(step.tap);
            ExpectUi(step.opens);
        }
        Wait(2s);
        for (auto step = way.rbegin(); step != way.rend(); ++step) {
            PressBack();
            ExpectNoUi(step->opens);
            Wait(1s);
            for (auto under = std::next(step); under != way.rend(); ++under) {
                EXPECT_TRUE(SeesUi(under->opens)) << "went back past " << under->opens;
            }
        }
        ExpectMenu();
        EXPECT_EQ(GetDriver().Uis(), menu) << "nothing is left above the menu";
    }
}

/// The menu's own back key asks whether to quit: "NO" stays on the menu, "YES" quits.
TEST_F(MenuWaysTest, TheBackKeyOnTheMenuAsksWhetherToQuit) {
    ExpectMenu();
    Wait(2s);
    for (const bool quits : {false, true}) {
        SCOPED_TRACE(quits ? "YES" : "NO");
        PressBack();
        ExpectUi("Game.StandardConfirmDialog");
        Tap(quits ? "YES" : "NO");
        Wait(1s);
        EXPECT_EQ(Engine::Get().IsQuitRequested(), quits);
        ExpectMenu();
    }
}

/// The back key acts as it comes up. Pressed and let go while a screen comes in, it does nothing; pressed while the
/// screen comes in and let go once it is in, it closes the screen.
TEST_F(MenuWaysTest, TheBackKeyActsAsItComesUpOnceTheScreenIsIn) {
    const auto isChanging = [this] { return Service<UIManager>().canvas->IsInTransition(); };
    ExpectMenu();
    Wait(2s);
    Tap("openSettings");
    ASSERT_TRUE(isChanging());
    PressBack();
    Wait(2s);
    ExpectUi("Game.SettingScreen");

    PressBack();
    ExpectNoUi("Game.SettingScreen");
    Wait(2s);
    Tap("openSettings");
    ASSERT_TRUE(isChanging());
    PressBack(2s);
    ExpectNoUi("Game.SettingScreen");
    ExpectMenu();
}

} // namespace
} // namespace plinkary
