/*
 * Opens the screen where the player picks an opponent and follows each way out of it: a random
 * search, a friend, a fake friend for debugging, an invitation or the back key. Each way into a
 * match leaves it in the memory cache, from which the tests read who the opponent is. The fault
 * injector counts or drops the search calls, and the directory's list of fake friends stands in
 * for real ones. New players are matched with bots first, so tests about real searches play those
 * matches off before they open the screen.
 */
#include "backend/links/DeepLinkReceiver.h"
#include "backend/players/UserInfoManager.h"
#include "core/debug/DebugMode.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/saves/GameData.h"
#include "core/saves/SimpleCrypto.h"
#include "core/state/MemCached.h"
#include "engine/device/Device.h"
#include "foundation/Settings.h"
#include "matches/bots/BotAIConfig.h"
#include "matches/bots/BotConfig.h"
#include "matches/manager/Opponent.h"
#include "round/match/UserMatch.h"
#include "server/FaultInjector.h"
#include "support/game/MatchScreenTest.h"

namespace plinkary {

// A declaration is enough, as the tests name the screen just as a template argument.
class OpponentSelectionScreen;

namespace {

using testing::ElementsAre;

constexpr char findPlayers[] = "matchmaking.findPlayers";

class OpponentSelectionTest : public MatchScreenTest {
protected:
    void Open() {
        Ui().Show<OpponentSelectionScreen>();
        ExpectUi("Game.OpponentSelectionScreen");
        Wait(2s);
    }

    /// Gets the player past the first matches, which are all against bots.
    void PlayTheBotMatches() {
        const auto config = Service<PVGameDatabase>().Get<BotAIConfig>();
        // Each match created counts as a past opponent, which moves the rotation on until no bot
        // is due. The limit of ten ends the helper should that never happen.
        for (int played = 0; Matches().ShouldPlayWithBot() || Matches().ShouldPlayWithNewBotAI(); ++played) {
            ASSERT_LT(played, 10);
            // AI bots are taken by index, so each pass uses another one, while a simple bot is the
            // first in the list each time.
            Matches().CreateMatchWithMineTopic(Matches().ShouldPlayWithBot()
                                                   ? *Directory().bots.front()->profile
                                                   : *config->bots.at(static_cast<std::size_t>(played))->profile);
        }
    }

    std::string OpponentOnResultScreen() {
        ExpectNoUi("Game.OpponentSelectionScreen");
        ExpectText("Your turn!");
        // The match is read from the cache after the screen has changed, so it is the one the
        // player was led to.
        return OpponentId(*MemCached::Get<MatchPtr>(MatchData::CacheKey));
    }

    UserInfoManager& Directory() { return Service<UserInfoManager>(); }
};

TEST_F(OpponentSelectionTest, WithNobodyToPlayTheSearchWidensAndThenGivesABot) {
    PlayTheBotMatches();
    Open();
    Shot("opponents-empty");
    Tap("randomOpponent");
    Wait(0.6s);
    Shot("opponents-searching");
    EXPECT_TRUE(Directory().IsBot(OpponentOnResultScreen()));
    // Two calls: the first search finds nobody, the wider one finds nobody either, and then a bot
    // is given.
    EXPECT_EQ(Faults().Count(findPlayers), 2);
}

// What a kill leaves: the files as they are, read as the next start reads them, before any later save of the matches.
TEST_F(OpponentSelectionTest, AMatchFoundByASearchIsOnTheDiskPendingAtOnce) {
    Open();
    Tap("randomOpponent");
    // Stops as soon as the match is known, while the selection screen is still up, so that no
    // later step can have saved it.
    WaitFor("the match", [] { return MemCached::Get<MatchPtr>(MatchData::CacheKey) != nullptr; });
    ExpectUi("Game.OpponentSelectionScreen");
    Service<GameData>().FlushSaves();

    // A second store with the same key reads the files afresh, independent of what the running
    // game holds in memory.
    GameData disk(std::make_unique<SimpleCrypto>(Settings::Get("saveFileKey")));
    disk.LoadOrCreateProfileData(Service<GameData>().GetCurrentProfileName());
    const MatchPtr saved =
        disk.GetProfileData<UserMatch>()->FindMatch(MemCached::Get<MatchPtr>(MatchData::CacheKey)->id);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->isPending());
}

TEST_F(OpponentSelectionTest, AFailedSearchCanBeTriedAgainAndFindsAPerson) {
    // Grace signs in first so that the directory has a person to find, and Ada is the one left
    // holding the phone.
    PickUpPhone("Grace");
    PickUpPhone("Ada");
    PlayTheBotMatches();
    Open();
    // Just one call is dropped, so the second tap can succeed without the fault being cleared.
    Faults().Drop(findPlayers);
    Tap("randomOpponent");
    ExpectText("Network error!");
    Tap("OK");
    Wait(2s);

    Tap("randomOpponent");
    EXPECT_EQ(OpponentOnResultScreen(), Player("Grace").id);
    EXPECT_TRUE(Matches().FindPlayingMatchWithFriendId(Player("Grace").id, true)->isPending());
}

TEST_F(OpponentSelectionTest, FriendsAreSplitByWhetherAMatchRunsAndATapOpensThatMatch) {
    Directory().fakeFriends = {UserInfoManager::FakeData("idle", std::string(31, 'x'), ""),
                               UserInfoManager::FakeData("busy", "Linus", "")};
    const MatchPtr running = Matches().CreateMatchWithMineTopic(*Directory().fakeFriends[1]->profile);
    Open();
    Shot("opponents-friends");
    EXPECT_THAT(TextsOf("friendsHeader"), ElementsAre("Matches in progress", "Start a new match"));
    // Linus comes first because his match is running. The other name has 31 letters and is cut to
    // 27 and three dots, 30 in all.
    EXPECT_THAT(TextsOf("friendName"), ElementsAre("Linus", std::string(27, 'x') + "..."));

    Tap("friend#0");
    EXPECT_EQ(OpponentOnResultScreen(), "busy");
    // Still one match: the tap opened the running one and did not start another.
    EXPECT_EQ(Saved<UserMatch>().matches.size(), 1U);
}

TEST_F(OpponentSelectionTest, TheFakeFriendButtonFollowsTheDebugSwitchWhileTheScreenShows) {
    Open();
    EXPECT_FALSE(CanTap("fakeFriend"));
    DebugMode::SetDebugEnable(true);
    // The screen is not opened again, so the button has to follow the switch within two frames.
    RunFrames(2);
    EXPECT_TRUE(CanTap("fakeFriend"));
    DebugMode::SetDebugEnable(false);
    RunFrames(2);
    EXPECT_FALSE(CanTap("fakeFriend"));
}

TEST_F(OpponentSelectionTest, TheFakeFriendButtonMakesTheFakeFriendsWhoStayAfterARestart) {
    DebugMode::SetDebugEnable(true);
    Open();
    Tap("fakeFriend");
    const std::string fake = OpponentOnResultScreen();
    EXPECT_TRUE(Directory().IsFakeFriend(fake));
    // There were no fake friends before, so the button made ten and started a match with one of
    // them.
    EXPECT_EQ(Directory().fakeFriends.size(), 10U);

    Reboot();
    EXPECT_TRUE(Directory().IsFakeFriend(fake));
    EXPECT_NE(Matches().FindPlayingMatchWithFriendId(fake, true), nullptr);
    // The switch is static and not part of the fixture, so it is put back by hand.
    DebugMode::SetDebugEnable(false);
}

TEST_F(OpponentSelectionTest, TheFakeFriendButtonPlaysAFreeFakeFriendAndThenTheFirstOnesMatch) {
    Directory().fakeFriends = {UserInfoManager::FakeData("first", "Ida", ""),
                               UserInfoManager::FakeData("second", "Linus", "")};
    Matches().CreateMatchWithMineTopic(*Directory().fakeFriends[1]->profile);
    DebugMode::SetDebugEnable(true);
    Open();
    Tap("fakeFriend");
    // The second friend has a match already, so the free one is chosen and the count rises to two.
    EXPECT_EQ(OpponentOnResultScreen(), "first");
    EXPECT_EQ(Saved<UserMatch>().matches.size(), 2U);

    Open();
    Tap("fakeFriend");
    EXPECT_EQ(OpponentOnResultScreen(), "first");
    // Now neither is free, so the first one's match is opened and no third is made.
    EXPECT_EQ(Saved<UserMatch>().matches.size(), 2U);
    DebugMode::SetDebugEnable(false);
}

TEST_F(OpponentSelectionTest, BackingOutBringsTheBannersBackAndLeavingForAMatchDoesNot) {
    Owner listener;
    int shown = 0;
    Service<GameEventManager>().Listen({&listener, [&](int, const Param&) { ++shown; }},
                                       {GameEvent::UI::Show_Banner_Ads});
    Open();
    Tap("randomOpponent");
    OpponentOnResultScreen();
    Wait(2s);
    // Two more seconds give a late event time to arrive. Leaving for a match must not bring the
    // banners back, whereas backing out below must.
    EXPECT_EQ(shown, 0);

    Open();
    PressBack();
    WaitFor("the banners", [&] { return shown == 1; });
}

TEST_F(OpponentSelectionTest, AnInvitationCarriesTheNameWhateverItHolds) {
    // Unescaped, the ampersand would end the name and the text after it would pass for an id of
    // its own. The space and the accented letter must survive the trip too.
    Me().name = "A&id=evil é";
    Open();
    Tap("inviteFriend");
    ExpectText("Invitation copied");

    const std::string shared = Device::Get().Clipboard();
    // The copied text has words before the link, so it is cut from where the link begins and
    // handed back as if the device had opened it.
    Device::Get().onLinkReceived.Emit(shared.substr(shared.find("https://")));
    EXPECT_EQ(DeepLinkReceiver::GetByKey("f"), "friend");
    EXPECT_EQ(DeepLinkReceiver::GetByKey("id"), Me().id);
    EXPECT_EQ(DeepLinkReceiver::GetByKey("name"), Me().name);
}

} // namespace

} // namespace plinkary
