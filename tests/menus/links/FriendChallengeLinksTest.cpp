/*
 * Hands challenge links to the running game through the device and checks what the player is shown
 * and which matches exist afterwards. The fixture prepares both players; Receive builds a link
 * that would be accepted, applies a test's changes and sends the generated text, and the tests
 * then look at the dialogs, the match list and the pending-link flag. The last test needs no game
 * and calls the age calculation directly.
 */
#include "menus/links/FriendChallengeLinks.h"
#include "backend/links/DeepLinkReceiver.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/MultiplayerConfig.h"
#include "core/time/TimeSystem.h"
#include "engine/device/Device.h"
#include "round/categories/CategoryDB.h"
#include "round/match/UserMatch.h"
#include "support/game/MatchTest.h"

#include <limits>

namespace plinkary {
namespace {

/// Grace sends Ada a link; Ada is on the menu when it arrives.
class FriendChallengeLinksTest : public MatchTest {
protected:
    void SetUp() override {
        PickUpPhone("Grace");
        // Grace has to exist first because Receive puts her id into the link, and Ada comes last
        // so that hers is the phone in use after the reboot.
        PickUpPhone("Ada");
        Reboot();
        Wait(1s);
    }

    std::string Version() { return Service<PVGameDatabase>().Get<MultiplayerConfig>()->OverridableVersion(); }

    /// A link of Grace's, made that many minutes ago. Each pair replaces a parameter, or removes it when empty.
    void Receive(int minutesAgo, const LinkParams& changes = {}) {
        // Link times are whole minutes: the integer division drops the seconds, so 119 minutes and
        // 59 seconds count as 119.
        const std::int64_t now = TimeSystem::Now().Ticks() / TimeSpan::TicksPerMinute;
        LinkParams link{{"f", "friend"},
                        {"time", std::to_string(now - minutesAgo)},
                        {"id", Player("Grace").id},
                        {"name", "Grace"},
                        {"multiplayer_version", Version()}};
        for (const auto& [key, value] : changes) {
            link[key] = value;
        }
        Device::Get().ReceiveLink(DeepLinkReceiver::GenerateLink(link, "pv://redirect?"));
    }

    bool HasMatchWithGrace() { return Matches().FindPlayingMatchWithFriendId(Player("Grace").id, true) != nullptr; }
};

TEST_F(FriendChallengeLinksTest, ALinkNineteenMinutesOldStartsAMatchAndOneOfTwentyIsRefused) {
    Receive(20);
    ExpectText("Expired challenge!");
    Tap("OK");
    EXPECT_FALSE(HasMatchWithGrace());
    EXPECT_FALSE(FriendChallengeLinks::HasDeepLnk());

    Receive(19, {{"topic", "sports"}});
    ExpectText("Grace challenges you to a match.");
    Shot("challenge-link");
    Tap("Accept");
    ExpectUi("Game.ResultScreen");
    const MatchPtr match = Matches().FindPlayingMatchWithFriendId(Player("Grace").id, true);
    ASSERT_TRUE(match);
    // The round is read for its category id, so the link's topic is checked through that
    // category's entry in the config.
    EXPECT_EQ(Service<PVGameDatabase>().Get<CategoryDB>()->GetCategoryById(match->LastRound()->categoryId)->topic,
              "sports");
}

TEST_F(FriendChallengeLinksTest, ARunningMatchWithTheInviterIsOpenedInsteadOfANewOne) {
    const std::string running = Challenge(Player("Grace"));
    Receive(0);
    Tap("Accept");
    ExpectUi("Game.ResultScreen");
    EXPECT_EQ(Saved<UserMatch>().matches.size(), 1U);
    EXPECT_EQ(Matches().FindPlayingMatchWithFriendId(Player("Grace").id, true)->id, running);
}

TEST_F(FriendChallengeLinksTest, DecliningMakesNoMatch) {
    Receive(0);
    Tap("Decline");
    Wait(2s);
    EXPECT_FALSE(HasMatchWithGrace());
    ExpectNoUi("Game.ResultScreen");
}

TEST_F(FriendChallengeLinksTest, AWrongLinkGetsItsAnswerAndTheNextOneIsStillHandled) {
    // Putting 99 in front of the config's own version makes it the first part, so 1.4 would become
    // 99.1.4, and the case needs no fixed number.
    const std::string newer = "99." + Version();
    const struct {
        LinkParams changes;
        const char* answer; // null: nothing is shown
    } cases[] = {
        {{{"time", ""}}, "Expired challenge!"},
        {{{"time", "soon"}}, "Expired challenge!"},
        {{{"time", std::to_string(std::numeric_limits<std::int64_t>::min())}}, "Expired challenge!"},
        {{{"multiplayer_version", newer}}, "You need the latest version"},
        {{{"multiplayer_version", "0.0.1"}}, "Your friend needs to update"},
        {{{"f", "store"}}, nullptr},
        {{{"id", Me().id}}, nullptr},
    };
    for (const auto& [changes, answer] : cases) {
        SCOPED_TRACE(changes.begin()->first + "=" + changes.begin()->second);
        Receive(0, changes);
        if (answer) {
            ExpectText(answer);
            Tap(answer == std::string("You need the latest version") ? "No" : "OK");
        }
        // For a case without an answer this flag is the only sign that the link was taken; the
        // wait after it gives an unwanted dialog time to appear.
        WaitFor("the link to be handled", [] { return !FriendChallengeLinks::HasDeepLnk(); });
        Wait(1.5s);
        EXPECT_FALSE(Sees("challenges you"));
    }
    EXPECT_FALSE(HasMatchWithGrace());

    Receive(0);
    ExpectText("Grace challenges you to a match.");
}

TEST(FriendChallengeLinkAge, CountsMinutesWithoutOverflowing) {
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(FriendChallengeLinks::LinkAge("100", 119), 19);
    EXPECT_EQ(FriendChallengeLinks::LinkAge("120", 119), -1);
    // The highest 64-bit value minus -5 does not fit into 64 bits, so there is no age; 119 - 120
    // above does fit and stays negative.
    EXPECT_EQ(FriendChallengeLinks::LinkAge("-5", most), std::nullopt);
    EXPECT_EQ(FriendChallengeLinks::LinkAge("12.5", 119), std::nullopt);
    EXPECT_EQ(FriendChallengeLinks::LinkAge("", 119), std::nullopt);
}

} // namespace
} // namespace plinkary
