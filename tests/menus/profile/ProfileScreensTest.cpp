/*
 * Drives the profile screens, a player's own and other people's, through taps and reads back the
 * shown texts, the saved profile and the number of backend calls. Friend puts a record on the
 * phone that a test can fill before ShowProfile opens it, while ids without such a record have to
 * be fetched, which some tests refuse or drop. Many checks are about what must not be there, so
 * they come after a wait that lets the screen finish loading.
 */
#include "backend/players/UserInfoManager.h"
#include "content/localization/LocalizationSystem.h"
#include "core/player/UserProfile.h"
#include "matches/friends/FriendProfileParameter.h"
#include "menus/profile/ProfileScreen.h"
#include "progression/tournament/TournamentConfig.h"
#include "round/match/UserMatch.h"
#include "round/statistics/Statistic.h"
#include "support/game/MatchScreenTest.h"
#include "ui/avatars/AvatarFrames.h"
#include "ui/screens/INavigationListener.h"

namespace plinkary {

// Only names the type for Show and Hide; it stands outside the unnamed namespace because inside it
// would declare a different class.
class FriendProfileScreen;

namespace {

class ProfileScreensTest : public MatchScreenTest {
protected:
    /// A friend known on this phone, whose record the test may change.
    UserInfoPtr Friend(const std::string& id, const std::string& name) {
        UserInfoPtr info = UserInfoManager::FakeData(id, name, "");
        // The list and the returned pointer share one record, so statistics filled in after this
        // call still reach the screen.
        Service<UserInfoManager>().fakeFriends.push_back(info);
        return info;
    }

    void ShowProfile(const std::string& id, ActionChallenge challenge = ActionChallenge::OpenMatch) {
        Ui().Show<FriendProfileScreen>(FriendProfileParameter{.userId = id, .challenge = challenge});
        ExpectUi("Game.FriendProfileScreen");
        Wait(2s);
    }

    void ChangeNameTo(std::string_view name) {
        Tap("editName");
        Tap("input");
        // The tap leaves the caret in the middle of the old name.
        for (std::size_t typed = 2 * Me().name.size(); typed > 0; --typed) {
            // Enter adds to the text already in the field, so the old name has to go first; for
            // Ada the loop presses Backspace six times.
            GetDriver().Press(DriverKey::Backspace);
        }
        Enter(name);
        Wait(1s);
    }
};

TEST_F(ProfileScreensTest, TheOwnProfileOpensFromTheMenuRenamesOnceAndGoesBack) {
    Tap("openProfile");
    ExpectText("Ada's profile");
    Wait(2s);
    Shot("profile-own");
    EXPECT_TRUE(CanTap("pickFrame"));
    EXPECT_FALSE(CanTap("btnChallenge"));

    // The count so far is the baseline: the rename has to raise it by exactly one, and accepting
    // the unchanged name or passing an empty one must leave it there.
    const int sent = Faults().Count("account.updateName");
    ChangeNameTo("Grace Brewster Murray Hopper!");
    ExpectText("Grace Brewster Murray Hopper!'s profile");
    EXPECT_EQ(Saved<UserProfile>().profile->name, "Grace Brewster Murray Hopper!");
    EXPECT_EQ(Faults().Count("account.updateName"), sent + 1);

    Tap("editName");
    Tap("accept");
    FindObjectOfType<ProfileScreen>()->OnProfileNameChanged("");
    Wait(1s);
    EXPECT_EQ(Faults().Count("account.updateName"), sent + 1);
    EXPECT_EQ(Saved<UserProfile>().profile->name, "Grace Brewster Murray Hopper!");

    PressBack();
    ExpectNoUi("Game.ProfileScreen");
    EXPECT_EQ(TextOf("myName"), "Grace Brewster Murray Hopper!");
}

TEST_F(ProfileScreensTest, OpenedFromABarTheBackKeyGoesToTheBar) {
    struct Bar final : INavigationListener {
        void OnItemOpenUi(const std::string&) override {}
        void OpenUi(const std::string&) override {}
        void OnItemBackKey() override { ++backs; }
        int backs = 0;
    } bar;
    // The cast makes the parameter an INavigationListener pointer; without it the parameter would
    // hold a Bar pointer, a different type.
    Ui().Show<ProfileScreen>(static_cast<INavigationListener*>(&bar));
    ExpectText("Ada's profile");
    Wait(2s);
    PressBack();
    Wait(1s);
    EXPECT_EQ(bar.backs, 1);
    EXPECT_TRUE(SeesUi("Game.ProfileScreen"));
}

TEST_F(ProfileScreensTest, AnotherPlayerShowsTheirStatisticsAndOpponentsButNeverThePickers) {
    PickUpPhone("Grace");
    PickUpPhone("Ada");
    const UserInfoPtr linus = Friend("linus", std::string(31, 'L'));
    Friend("ann", "Ann");
    Statistic& statistic = *linus->statistic;
    statistic.wins = 1;
    statistic.draws = 1;
    statistic.losses = 0;
    // With one win and one draw the ratio is (1 + 0.5) / 2, shown as 75%, and the average is 301 /
    // 2 = 150.5, shown as 150.
    statistic.totalScore = 301;
    statistic.bestTopic = "ID_AN_001";
    statistic.bestOpponent = "ann";
    statistic.worstOpponent = Player("Grace").id;

    ShowProfile("linus");
    // 31 letters are cut to 27 and three dots, 30 in all; the 29 characters of the new name in the
    // first test are shown whole.
    ExpectText(std::string(27, 'L') + "...'s profile");
    EXPECT_FALSE(CanTap("pickImage"));
    EXPECT_TRUE(CanTap("btnChallenge"));
    ExpectText("75%");
    Swipe(SwipeDirection::Up);
    Wait(3s);
    Shot("profile-friend");
    EXPECT_THAT(TextsOf("textSubText"), testing::ElementsAre("Farm animals", "Ann", "Grace"));
    ExpectText("150");

    Tap("Ann");
    ExpectText("Ann's profile");
    Tap("btnChallenge");
    ExpectUi("Game.ResultScreen");
    EXPECT_NE(Matches().FindPlayingMatchWithFriendId("ann", true), nullptr);
}

TEST_F(ProfileScreensTest, AnOpponentWhoCannotBeFetchedTakesTheWholeOpponentsCardAway) {
    const UserInfoPtr linus = Friend("linus", "Linus");
    Friend("ann", "Ann");
    linus->statistic->bestOpponent = "ann";
    linus->statistic->worstOpponent = "gone";
    // Linus and Ann are known on the phone, so the one refused read meets the id "gone"; Ann is
    // then hidden too, although her record is there.
    Faults().Refuse("singleton.readShared", 500, 1);
    ShowProfile("linus");
    Swipe(SwipeDirection::Up);
    Wait(3s);
    EXPECT_FALSE(Sees("Ann"));
    EXPECT_TRUE(TextsOf("textSubText").empty());
}

TEST_F(ProfileScreensTest, AResignedMatchHidesTheChallengeAndStillOffersNoPickers) {
    const UserInfoPtr linus = Friend("linus", "Linus");
    const MatchPtr match = Matches().CreateMatchWithMineTopic(*linus->profile);
    Matches().ResignMatch(match->id);
    ShowProfile("linus");
    ExpectText("Linus's profile");
    EXPECT_FALSE(CanTap("btnChallenge"));
    EXPECT_FALSE(CanTap("pickImage"));
}

TEST_F(ProfileScreensTest, AutoHideOnlyClosesTheProfileEvenWithAMatchRunning) {
    const UserInfoPtr linus = Friend("linus", "Linus");
    Matches().CreateMatchWithMineTopic(*linus->profile);
    ShowProfile("linus", ActionChallenge::AutoHide);
    Tap("btnChallenge");
    ExpectNoUi("Game.FriendProfileScreen");
    EXPECT_FALSE(SeesUi("Game.ResultScreen"));
}

TEST_F(ProfileScreensTest, AnAnswerForAClosedProfileOnlyTakesTheCoverAway) {
    PickUpPhone("Grace");
    PickUpPhone("Ada");
    Ui().Show<FriendProfileScreen>(FriendProfileParameter{.userId = Player("Grace").id});
    // Two frames start the loading but are meant to be too few for Grace's record to arrive, so
    // the answer comes when the profile is already hidden.
    RunFrames(2);
    Ui().Hide<FriendProfileScreen>();
    Wait(3s);
    EXPECT_FALSE(Ui().LoadingShowing());
    EXPECT_FALSE(SeesUi("Game.FriendProfileScreen"));

    Faults().Refuse("singleton.readShared", 500, 1);
    ShowProfile("nobody-at-all");
    ExpectText("Error");
    EXPECT_FALSE(Ui().LoadingShowing());
    Tap("OK");
    Wait(1s);
    PressBack();
    ExpectNoUi("Game.FriendProfileScreen");
}

TEST_F(ProfileScreensTest, ALostConnectionWhileAProfileLoadsOffersARetryThatTakesTaps) {
    PickUpPhone("Grace");
    PickUpPhone("Ada");
    Faults().Drop("singleton.readShared");
    Ui().Show<FriendProfileScreen>(FriendProfileParameter{.userId = Player("Grace").id});
    ExpectText("Please check your internet connection and try again");
    // The first read is dropped and this tap asks again; that it gets through shows that no
    // loading cover lies over the message.
    Tap("OK");
    ExpectText("Grace's profile");
    EXPECT_FALSE(Ui().LoadingShowing());
    Wait(1s);
    PressBack();
    ExpectNoUi("Game.FriendProfileScreen");
}

TEST_F(ProfileScreensTest, TheOwnProfilesFramePickerEquipsAndLeavesOutTournamentPrizesWhereTheLanguageHasNone) {
    constexpr char prize[] = "AvatarFrame_GrandMaster";
    AvatarFrames::Unlock(prize);
    // Each unlock of the same frame raises its evolution by one step, so two of them give the 2
    // expected below.
    AvatarFrames::Unlock(prize);
    Tap("openProfile");
    Wait(2s);
    Tap("pickFrame");
    Wait(1s);
    Tap(prize);
    Wait(1s);
    EXPECT_EQ(Saved<UserProfile>().profile->AvatarFrameId, prize);
    EXPECT_EQ(Saved<UserProfile>().profile->AvatarFrameEvolutionStep, 2);
    Tap("pickFrame");
    ExpectNoUi("Game.AvatarFramePickerPopup");

    // Owned or not, a tournament's frame is no choice where the player's language has no tournaments.
    Service<PVGameDatabase>().Get<TournamentConfig>()->unavailableCultures = {
        std::string(LanguageName(Service<LocalizationSystem>().currentLanguage))};
    Tap("pickFrame");
    Wait(1s);
    // A frame that stays on offer shows that the picker did open, so the prize's absence is not
    // just an empty popup.
    EXPECT_TRUE(CanTap("AvatarFrame_White"));
    EXPECT_FALSE(CanTap(prize));
}

} // namespace
} // namespace plinkary
