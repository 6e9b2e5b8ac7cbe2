/*
 * Tests the parts around the menu as a guest: the header, the counters, the win bonus, the top
 * content, the title screen and the sections with their banner. The parts follow what happens
 * elsewhere, such as a screen coming in, a balance changing or a signal, so a test causes that
 * event and then reads the part's nodes or the screens on show. Many steps wait first, because
 * parts are made or animated over several frames and a reading taken too early would show the old
 * state.
 */
#include "menus/sections/MenuFrameParts.h"
#include "backend/players/UserInfoManager.h"
#include "core/inventory/IInventory.h"
#include "core/saves/GameData.h"
#include "engine/scene/Templates.h"
#include "menus/bonus/BonusWinData.h"
#include "menus/bonus/BonusWinTracker.h"
#include "menus/sections/SectionAUI.h"
#include "menus/sections/SectionBUI.h"
#include "monetisation/banners/IBannerSystem.h"
#include "support/game/OnlineGameTest.h"
#include "ui/manager/UIManager.h"
#include "ui/rewards/RewardDialog.h"

namespace plinkary {

// The two screens are needed only by name as template arguments; declared inside the unnamed
// namespace they would be other types than the game's.
class FollowedCategoriesScreen;
class SectionHolder;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MenuFramePartsTest : public OnlineGameTest, public Owner {
protected:
    void SetUp() override {
        StartAsGuest();
        Wait(1s);
    }

    UIManager& Ui() { return Service<UIManager>(); }
    int Coins() { return Service<IInventory>().GetItemQuantity("currency"); }

    void CompleteWinBonus() {
        // Three wins make the bonus complete. Nothing is announced here; the test emits onWinRound
        // itself to have the bonus noticed.
        Saved<BonusWinData>().winCount = 3;
        Saved<BonusWinData>().Save();
    }
};

TEST_F(MenuFramePartsTest, TheHeaderNamesTheScreenComingInAndFadesOnlyForIt) {
    ASSERT_TRUE(FindObjectOfType<HeaderUI>()) << "the menu frame places the header";
    HeaderUI& header = *FindObjectOfType<HeaderUI>();
    Node& title = header.GetNode().Require("txtHeader");
    Ui().PushScreen<FollowedCategoriesScreen>();
    Wait(1s);
    EXPECT_EQ(title.Get<std::string>("displayText"), "Followed topics");
    EXPECT_FLOAT_EQ(title.Alpha(), 1);
    Shot("header");

    const auto dialog = Ui().Show<RewardDialog>(RewardUiData{.currencyId = "currency", .receives = 1});
    Wait(1s);
    Ui().Hide(dialog);
    Wait(1s);
    EXPECT_FLOAT_EQ(title.Alpha(), 1) << "a screen without a title changes nothing";

    PressBack();
    Wait(1s);
    EXPECT_FLOAT_EQ(title.Alpha(), 0);

    // ProfileHeader reads the name when called, so no screen has to open; 40 letters become 27 and
    // three dots.
    Me().name = std::string(40, 'm');
    EXPECT_EQ(header.ProfileHeader(), std::string(27, 'm') + "...'s profile");
}

TEST_F(MenuFramePartsTest, TheHeaderTitlesEachTabScreenInPlaceOfItsOwnTitle) {
    const struct {
        const char* button;
        // A string, not a const char*, because the profile title is put together at run time and
        // has to be kept.
        std::string title;
    } screens[] = {{"openProfile", Me().name + "'s profile"},
                   {"openLeaderboard", "Leaderboard"},
                   {"openSettings", "Settings"},
                   {"openStore", "Store"}};
    for (const auto& [button, title] : screens) {
        Tap(button);
        WaitFor(title, [&] { return TextsOf("txtHeader") == std::vector{title}; });
        Wait(0.5s);
        EXPECT_THAT(TextsOf("frameTitle"), IsEmpty()) << button << ": one title, not two";
        // The header band covers the back button while it comes in, and a tap before it has moved
        // away would not reach the button.
        WaitFor("the band to leave the back button free", [&] { return CanTap("back"); });
        Shot(std::string("header-") + button);
        Tap("back");
        ExpectMenu();
        Wait(0.5s);
        EXPECT_THAT(TextsOf("txtHeader"), IsEmpty()) << button << ": the menu's own head shows";
    }
}

TEST_F(MenuFramePartsTest, AScreenShownOverATitledOneTakesTheTitleAndGivesItBack) {
    Tap("openSettings");
    WaitFor("the settings title", [&] { return TextsOf("txtHeader") == std::vector<std::string>{"Settings"}; });
    Tap("followUsCell");
    WaitFor("the follow-us title", [&] { return TextsOf("txtHeader") == std::vector<std::string>{"Follow us"}; });
    WaitFor("the band to leave the back button free", [&] { return CanTap("back"); });
    PressBack();
    Wait(1s);
    EXPECT_THAT(TextsOf("txtHeader"), ElementsAre("Settings"));
    EXPECT_THAT(TextsOf("frameTitle"), IsEmpty());
    PressBack();
    Wait(1s);
    EXPECT_THAT(TextsOf("txtHeader"), IsEmpty());
}

TEST_F(MenuFramePartsTest, TheBankRollCatchesUpOnlyOnceARewardDialogIsIn) {
    ASSERT_TRUE(FindObjectOfType<BankRollUI>()) << "the menu frame places the counters";
    BankRollUI& bankRoll = *FindObjectOfType<BankRollUI>();
    Node& coins = bankRoll.GetNode().Require("coinAmount");
    EXPECT_EQ(coins.Get<std::string>("text"), std::to_string(Coins()));

    Ui().Show<RewardDialog>(RewardUiData{.currencyId = "currency", .receives = 50});
    // The dialog is shown before the coins are added, so the counter holds the old amount for the
    // first frames; two seconds later the dialog is in and the counter has caught up.
    Service<IInventory>().Add("currency", 50);
    RunFrames(3);
    EXPECT_TRUE(bankRoll.IsShowingRewardDialog());
    EXPECT_NE(coins.Get<std::string>("text"), std::to_string(Coins()));
    Wait(2s);
    EXPECT_EQ(coins.Get<std::string>("text"), std::to_string(Coins()));

    Tap("claim");
    Wait(1s);
    Tap("openStars");
    ExpectUi("Game.StoreScreen");
}

TEST_F(MenuFramePartsTest, TheBonusScreenCollectsACompleteBonusByItself) {
    CompleteWinBonus();
    const int before = Coins();
    Service<BonusWinTracker>().onWinRound.Emit();
    ExpectUi("Game.RewardDialog");
    EXPECT_EQ(Coins(), before + 100);
}

TEST_F(MenuFramePartsTest, TheTopContentKeepsItsTextsUntilTheBalanceChanges) {
    MenuTopContent& top = Instantiate<MenuTopContent>(FindObjectOfType<SectionAUI>()->GetNode());
    RunFrames(2);
    EXPECT_EQ(top.GetNode().Require("coinAmount").Get<std::string>("text"), "–");
    // Adding 2 stars to the guest's 5 writes 7 into the star text and must not touch the coin
    // text, whose balance has not changed.
    Service<IInventory>().Add("star", 2);
    EXPECT_EQ(top.GetNode().Require("starAmount").Get<std::string>("text"), std::to_string(7));
    EXPECT_EQ(top.GetNode().Require("coinAmount").Get<std::string>("text"), "–");
}

TEST_F(MenuFramePartsTest, TheTitleScreensPlayButtonLoadsTheMenu) {
    // The menu that SetUp opened is closed first, otherwise it would be found below without the
    // button having done anything.
    Ui().Hide<SectionHolder>();
    Ui().Show("Game.TitleUi");
    Tap("titlePlay");
    ExpectUi("Game.SectionHolder");
    ExpectMenu();
    ExpectNoUi("Game.TitleUi");
}

// The head and the pages are made over the frames after their request; a menu closed meanwhile must drop them.
TEST_F(MenuFramePartsTest, AMenuClosedWhileItsSectionsAreOnTheirWayLeavesNoneBehind) {
    // From the frame that makes the holder and asks for the head, to the one that asks for the header.
    for (int frames = 1; frames <= 6; ++frames) {
        SCOPED_TRACE(testing::Message() << frames << " frames after the request");
        Ui().Hide<SectionHolder>();
        Wait(1s);
        Ui().Show<SectionHolder>();
        // Each round closes the menu one frame later than the one before, so the closing falls on
        // a different step of the making.
        RunFrames(frames);
        Ui().Hide<SectionHolder>();
        Wait(1s);
        EXPECT_THAT(FindObjectsOfType<SectionAUI>(), IsEmpty());
        EXPECT_THAT(FindObjectsOfType<SectionBUI>(), IsEmpty());
        ExpectNoUi("Game.SectionAUI");
        ExpectNoUi("Game.SectionBUI");
        EXPECT_FALSE(Templates::Get().IsIncubating());
    }
    // A menu left alone must still get exactly one of each section; a late leftover would make it
    // two.
    Ui().Show<SectionHolder>();
    ExpectMenu();
    Wait(1s);
    EXPECT_EQ(FindObjectsOfType<SectionAUI>().size(), 1);
    EXPECT_EQ(FindObjectsOfType<SectionBUI>().size(), 1);
}

TEST_F(MenuFramePartsTest, EveryThirdMenuShowsItsBannerUntilThePagesGo) {
    std::vector<std::string> heard;
    Service<IBannerSystem>().OnPlacementShow.Connect(
        this, [&](const std::string& placement, const BannerConfig&) { heard.push_back("show " + placement); });
    Service<IBannerSystem>().OnPlacementHide.Connect(
        this, [&](const std::string& placement, const BannerConfig*) { heard.push_back("hide " + placement); });
    // SetUp opened the first menu before the listeners were connected; these two visits are the
    // second and third, and only one of them may be heard to show a banner.
    for (int visit = 0; visit < 2; ++visit) {
        Ui().Hide<SectionHolder>();
        Wait(1s);
        Ui().Show<SectionHolder>();
        ExpectMenu();
    }
    Wait(1s);
    Shot("menu-banner");
    Ui().Hide<SectionHolder>();
    Wait(1s);
    EXPECT_THAT(heard, ElementsAre("show main_hub", "hide main_hub"));
}

} // namespace
} // namespace plinkary
