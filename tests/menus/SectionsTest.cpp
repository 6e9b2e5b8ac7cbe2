/*
 * Drives the menu by taps, swipes and the back key over four pages: the main one and three
 * samples. It checks which page is in view, which tabs are locked or have a notice to show, and
 * when a page is built and entered. The fixture puts its page templates in place after Boot and
 * before StartAsGuest. Tests then set the player's rank and unlock flags, mostly followed by
 * ReopenMenu, and read the result as a string of tab letters.
 */
#include "core/config/PVGameDatabase.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/inventory/IInventory.h"
#include "core/player/UserProfile.h"
#include "foundation/json/Json.h"
#include "matches/ranks/Ranks.h"
#include "menus/main/MainMenuScreen.h"
#include "menus/sections/MenuPages.h"
#include "menus/sections/SectionBProfile.h"
#include "menus/sections/SectionBUI.h"
#include "menus/tabs/UITabButtons.h"
#include "round/match/MatchData.h"
#include "support/game/OnlineGameTest.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

class SectionHolder;

namespace {

/// Pages of no content; their kinds lock them like the real ones.
class SamplePage final : public Page {
public:
    // The flag goes up before the base entrance is awaited, so it tells that an entrance has
    // begun, not that it has ended.
    Routine TransitionEnter() override {
        isEntered = true;
        co_await Page::TransitionEnter();
    }

    bool isEntered = false;
};

class SampleTournament final : public Page, public ITournamentPage {
    // Each tournament claims a single match, named after its own place: the page whose pageIndex
    // is 3 contains "on page 3" and no other.
    bool IsContainMatchId(const std::string& id) const override {
        return id == "on page " + std::to_string(GetNode().Get<int>("pageIndex"));
    }
    // Both tournaments answer true, so a search for the active one has two candidates.
    bool IsCurrentActiveTournamentPage() const override { return true; }
};

template <class T>
std::vector<PlannedPage> Sample() {
    return {PlanPage<T>({}, {}, "MenuPage")};
}

/// How many pages of each kind have been built.
template <class T>
std::size_t Built() {
    // Counts the instances that exist now, so pages that went away with a closed menu are not in
    // the number.
    return FindObjectsOfType<T>().size();
}

/// The main page, a page that opens at rank 2, and two tournaments that open at rank 5.
class SectionsTest : public OnlineGameTest {
protected:
    void SetUp() override {
        Boot();
        auto& pages = Service<MenuPages>().pageTemplates;
        // Keeps only the first template, the main page, so that the samples take the indices from
        // 1 on.
        pages.resize(1);
        pages.push_back({{"trial", "items/hourglass", "Menu.main_menu_time_trial"},
                         "TimeTrial",
                         &Profile::IsUnlockPageTimeTrial,
                         Sample<SamplePage>});
        // The list holds two templates here, so growing it to four adds two equal copies at
        // indices 2 and 3. They share the id "cup", and tests tell them apart as cup#0 and cup#1.
        pages.resize(4, {{"cup", "items/trophy_gold", "MenuFrame.tournament"},
                         "Tournament",
                         &Profile::IsUnlockPageTournament,
                         Sample<SampleTournament>});
        StartAsGuest();
    }

    void ReopenMenu() {
        Service<UIManager>().Hide<SectionHolder>();
        // The old section has to be gone before the menu is shown again, or lookups by type could
        // still find it.
        WaitFor("the menu to close", [] { return !FindObjectOfType<SectionBUI>(); });
        Service<UIManager>().Show<SectionHolder>();
        ExpectMenu();
    }

    void OpenEverything() {
        Me().userExperience.currentRank = 5;
        // Rank alone leaves the notices still to be shown, and the tabs read "ANNN". With the
        // flags set as well they count as already shown, and the tabs read "A---".
        Me().IsUnlockPageTimeTrial = Me().IsUnlockPageTournament = true;
        ReopenMenu();
    }

    static SectionBUI& Section() { return *FindObjectOfType<SectionBUI>(); }

    /// One letter for each tab: inactive, Active, Locked or Notification.
    static std::string Tabs() {
        std::string states;
        for (const UITab* tab : FindObjectsOfType<UITab>()) {
            // The state's number is the index into the letters, so 0 is inactive, 1 active, 2
            // locked and 3 notification. Reordering the enum would change what every expected
            // string means. With the main page in view and the rest locked, the result is "ALLL".
            states += "-ALN"[static_cast<int>(tab->GetState())];
        }
        return states;
    }
};

TEST_F(SectionsTest, ALockedPageSaysWhichRankOpensIt) {
    Wait(1s);
    Shot("menu-new");
    Tap("cup");
    ExpectText("Reach rank 5 to unlock");
    Wait(0.5s);
    Shot("menu-locked");
    Tap("closeLock");
    // A swipe asks for the next page, index 1, so the refusal names rank 2 and not the 5 of the
    // tab tapped before.
    Swipe(SwipeDirection::Left);
    ExpectText("Reach rank 2 to unlock");
    EXPECT_EQ(Tabs(), "ALLL");
    EXPECT_EQ(Section().CurrentIndex(), 0);
}

TEST_F(SectionsTest, TheBackKeyClosesTheLockPanelAsItsButtonDoes) {
    Tap("cup");
    ExpectText("Reach rank 5 to unlock");
    // The open panel uses up this key press. Only the next one reaches the menu, which then asks
    // whether to quit.
    PressBack();
    ExpectNoText("Reach rank 5 to unlock");
    EXPECT_FALSE(SeesUi("Game.StandardConfirmDialog")) << "Not the question whether to quit";
    PressBack();
    ExpectUi("Game.StandardConfirmDialog");
    Tap("reject");
    ExpectNoUi("Game.StandardConfirmDialog");

    Me().userExperience.currentRank = 5;
    ReopenMenu();
    Tap("cup");
    // Pressed straight after the tap, the key neither closes the notice nor turns the page.
    PressBack();
    EXPECT_EQ(Section().CurrentIndex(), 0) << "Before its button shows, the notice stays";
    Wait(3.6s);
    ExpectText("Tournaments are open!");
    PressBack();
    ExpectNoText("Tournaments are open!");
    EXPECT_EQ(Tabs(), "-NA-") << "The page it opened is in view";
}

TEST_F(SectionsTest, APageWithNoRankInTheTableStaysShut) {
    // The entry is removed before the menu is rebuilt. Rank 5 and a set unlock flag are then not
    // enough: with no rank to compare against, the page counts as locked.
    std::erase_if(PVGameDatabase::Instance()->Get<Ranks>()->rankPageUnlock,
                  [](const RankPageUnlock& entry) { return entry.PageName == "TimeTrial"; });
    OpenEverything();
    Tap("trial");
    Wait(0.5s);
    EXPECT_EQ(Section().CurrentIndex(), 0);
    EXPECT_EQ(Tabs(), "AL--");
}

TEST_F(SectionsTest, OneNoticeOpensAllTournaments) {
    // The unlock flags stay unset, so each page that the rank opens still has its notice to show.
    Me().userExperience.currentRank = 5;
    ReopenMenu();
    EXPECT_EQ(Tabs(), "ANNN");

    Tap("cup#1");
    Wait(3.6s);
    ExpectText("Tournaments are open!");
    Shot("menu-unlock");
    Tap("closeLock");
    // Both cups read the same unlock flag, so closing the notice of cup#1 clears cup#0 as well.
    // The trial has a flag of its own and keeps its N.
    EXPECT_EQ(Tabs(), "-N-A");
    Tap("cup#0");
    EXPECT_EQ(Tabs(), "-NA-");
}

TEST_F(SectionsTest, APageBesideTheOneInViewComesInSpareTimeAndAnyOtherWhenItIsFirstNeeded) {
    Me().userExperience.currentRank = 5;
    ReopenMenu();
    EXPECT_EQ(Tabs(), "ANNN");
    // Leaves spare time for building ahead, to show that a page with a pending notice is passed
    // over.
    Wait(1s);
    EXPECT_EQ(Built<SamplePage>() + Built<SampleTournament>(), 0u) << "each still has its notice to show";

    Tap("cup#1");
    // The tap builds the page at once, while its notice is still up, and leaves the other cup
    // unbuilt.
    EXPECT_EQ(Built<SampleTournament>(), 1u);
    Wait(3.6s);
    Tap("closeLock");
    Wait(1s);
    EXPECT_EQ(Built<SampleTournament>(), 2u) << "the other cup, beside it, has the same notice";
    // The trial is at index 1 and the page in view at index 3, so it is not a neighbour.
    EXPECT_EQ(Built<SamplePage>(), 0u);
    Swipe(SwipeDirection::Right);
    EXPECT_EQ(Tabs(), "-NA-");
    // The swipe lands on the cup that was built ahead, so the count does not grow.
    EXPECT_EQ(Built<SampleTournament>(), 2u);

    ReopenMenu();
    EXPECT_EQ(Tabs(), "-NA-");
    // Checked before any wait: the main page is built with the menu even when the menu reopens on
    // another page.
    EXPECT_EQ(Built<MainMenuScreen>(), 1u) << "the main page has the menu's popups";
    Wait(1s);
    EXPECT_EQ(Built<SampleTournament>(), 2u);
    EXPECT_EQ(Built<SamplePage>(), 0u) << "two pages away";
}

TEST_F(SectionsTest, APageMadeAheadEntersOnlyWhenThePlayerComesToIt) {
    OpenEverything();
    Wait(1s);
    ASSERT_EQ(Built<SamplePage>(), 1u) << "the page beside the main one";
    EXPECT_FALSE(FindObjectOfType<SamplePage>()->isEntered) << "its entrance would play out of view";

    Tap("trial");
    // No wait is needed, because the flag is set at the start of the entrance.
    EXPECT_TRUE(FindObjectOfType<SamplePage>()->isEntered);
}

TEST_F(SectionsTest, ARankReachedWhileTheMenuIsOpenIsAnnouncedAsOpen) {
    // The menu is not reopened here, so the tap has to judge by the rank of this moment and not by
    // the one the menu opened with.
    Me().userExperience.currentRank = 5;
    Tap("cup");
    Wait(3.6s);
    ExpectText("Unlocked at rank 5!");
    ExpectNoText("Reach rank 5 to unlock");
}

TEST_F(SectionsTest, SwipesTurnThePagesAsFarAsTheyGo) {
    OpenEverything();
    // There is nothing to the left of the first page, so this swipe must leave it in view.
    Swipe(SwipeDirection::Right);
    EXPECT_EQ(Tabs(), "A---");
    // Three swipes reach the last of the four pages, and the fourth must change nothing.
    for (int swipe = 0; swipe < 4; ++swipe) {
        Swipe(SwipeDirection::Left);
    }
    Wait(1s);
    EXPECT_EQ(Tabs(), "---A");
    // The button belongs to the main page, so it can't be tapped while the last page is in view.
    EXPECT_FALSE(CanTap("newGame"));
    Tap("tabVersus");
    EXPECT_TRUE(CanTap("newGame"));
}

TEST_F(SectionsTest, AFingerTurnsThePagesAndATouchTheSystemTakesAwayTurnsNone) {
    using enum Driver::SwipeBy;
    OpenEverything();
    GetDriver().Swipe(SwipeDirection::Left, Finger);
    Wait(1s);
    EXPECT_EQ(Tabs(), "-A--");
    // A call or a pulled-down shade takes the touch away: nothing turns, and the next swipe starts afresh.
    GetDriver().Swipe(SwipeDirection::Left, FingerCancelled);
    Wait(1s);
    EXPECT_EQ(Tabs(), "-A--");
    GetDriver().Swipe(SwipeDirection::Right, Finger);
    Wait(1s);
    EXPECT_EQ(Tabs(), "A---");
}

TEST_F(SectionsTest, ReopensOnTheLastPageWhileThatStillMakesSense) {
    // The cases are: nothing changed, a visit one day old, an index of 4 where the pages end at 3,
    // and a rank too low for the cups though their flag is set. The last case has to stay last,
    // since it locks the cup that each round begins by tapping.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"--A-", [] {}},
        {"A---", [this] { Saved<SectionBProfile>().LastShowPageTime -= std::chrono::days(1); }},
        {"A---", [this] { Saved<SectionBProfile>().LastShowPageIndex = 4; }},
        {"A-LL", [this] { Me().userExperience.currentRank = 4; }},
    };
    OpenEverything();
    for (const auto& [tabs, change] : changes) {
        // Visiting the cup first saves a fresh index and time, so a change made by an earlier case
        // does not carry over.
        Tap("cup#0");
        // The change belongs between the visit, which writes the saved page, and the reopening,
        // which reads it.
        change();
        ReopenMenu();
        EXPECT_EQ(Tabs(), tabs);
        EXPECT_FALSE(CanTap("closeLock"));
        EXPECT_FALSE(FindObjectOfType<LockPageUI>()) << "the lock panel is made only to say no";
    }
}

TEST_F(SectionsTest, TheFocusedTabAloneIsRaisedAndALaterDefaultTabIsAskedFor) {
    OpenEverything();
    const auto lifts = [] {
        std::string lifts;
        for (const UITab* tab : FindObjectsOfType<UITab>()) {
            // Reads the height itself and not the tab's state, so a tab that is active but not
            // raised would be noticed.
            lifts += tab->GetNode().Get<float>("liftY") > 0 ? "^" : "_";
        }
        return lifts;
    };
    EXPECT_EQ(lifts(), "^___");
    Tap("cup#0");
    EXPECT_EQ(lifts(), "__^_");

    UITabButtons& bar = *FindObjectOfType<UITabButtons>();
    // A default of 0 must not pull the player off the page in view, while a later default, such as
    // 3 below, does turn the menu to that page.
    bar.defaultButtonAtFirst = 0;
    bar.Init();
    EXPECT_EQ(Tabs(), "--A-") << "the first tab is the menu's own start";
    bar.defaultButtonAtFirst = 3;
    bar.Init();
    Wait(1s);
    EXPECT_EQ(Tabs(), "---A");
    EXPECT_EQ(Section().CurrentIndex(), 3);
}

TEST_F(SectionsTest, FindsThePageOfATournamentMatch) {
    OpenEverything();
    MatchData match;
    match.id = "on page 3";
    Section().MoveToTournamentPageWitchContains(match);
    // The id fits page 3, but the match is not marked as a tournament match, so nothing is found.
    EXPECT_FALSE(Section().IsMatchInCurrentTournamentPage(match));

    match.IsTournamentMatch = true;
    Section().MoveToTournamentPageWitchContains(match);
    EXPECT_TRUE(Section().IsMatchInCurrentTournamentPage(match));

    // Page 3 is in view and calls itself active too, yet the move goes to index 2, the first
    // active one.
    Section().StartCoroutine(Section().MoveToCurrentActiveTournament(0.75s));
    EXPECT_EQ(Tabs(), "--A-");
}

TEST_F(SectionsTest, TheTopFollowsThePlayerAndBackLeavesTheMenuStanding) {
    Me().name = "Lovelace";
    // Setting the name is not enough for the header; the event tells it to read the profile again.
    // The coins need no such event here, as they are set through the inventory.
    Service<GameEventManager>().Track(GameEvent::UI::Update_Profile);
    Service<IInventory>().Set("currency", 12345);
    ExpectText("Lovelace");
    ExpectText("12345");

    // The first back key asks whether to quit, the second takes the question away and nothing else.
    PressBack();
    ExpectUi("Game.StandardConfirmDialog");
    Wait(1s);
    PressBack();
    ExpectNoUi("Game.StandardConfirmDialog");
    ExpectMenu();
}

} // namespace
} // namespace plinkary
