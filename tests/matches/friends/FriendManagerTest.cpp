/*
 * Plays friendships between two players, Ada and Bob, by switching between their phones on one
 * backend. A request or its answer travels as an event and takes effect on the other side only
 * when that phone reads its events, so the tests alternate between sending, switching and reading.
 */
#include "matches/friends/FriendManager.h"

#include "backend/players/LocalCache.h"
#include "matches/friends/FriendRequests.h"
#include "support/TestLog.h"
#include "support/game/MatchTest.h"

namespace plinkary {
namespace {

class FriendManagerTest : public MatchTest {
protected:
    void SetUp() override {
        PickUpPhone("Bob");
        // Picked up last, so each test begins on Ada's phone.
        PickUpPhone("Ada");
    }

    // Looked up anew at each call, because the phone in hand changes during a test.
    FriendManager& Friends() { return Service<FriendManager>(); }

    void AskToBeFriends(const std::string& name) {
        Friends().Requests().SendFriendRequest(Player(name).id);
        Wait(0.5s);
    }

    void ReadEventsOn(const std::string& name) {
        PickUpPhone(name);
        Friends().Requests().GetEvents();
        Wait(1s);
    }

    // Stays empty if the callback does not run within the wait, which tells a missing answer from
    // a failed read. The callback writes to a local, so the wait must come before the return.
    std::optional<bool> LoadFriends() {
        std::optional<bool> outcome;
        const Owner listener;
        Friends().LoadBrainCloudFriends({&listener, [&](bool wasRead) { outcome = wasRead; }});
        Wait(0.5s);
        return outcome;
    }
};

TEST_F(FriendManagerTest, TheListBringsNewFriendsOnceAndAnUnreadableOneIsNotFresh) {
    Friends().AddFriend(Player("Bob").id);
    Wait(0.5s);
    PickUpPhone("Bob");
    Saved<LocalCache>().lastFetchFriendList = {};

    // A successful status with null data must count as a failed read, not as an empty list.
    Faults().Answer("friend.list", 200, R"({"status":200,"data":null})");
    EXPECT_EQ(LoadFriends(), false);
    EXPECT_FALSE(Friends().Fetched());

    EXPECT_EQ(LoadFriends(), true);
    // Loading the same list again must not add Ada twice.
    EXPECT_EQ(LoadFriends(), true);
    EXPECT_TRUE(Friends().Fetched());
    ASSERT_EQ(Friends().FriendProfiles().size(), 1U);
    EXPECT_EQ(Friends().GetFriend(Player("Ada").id)->name, "Ada");
}

TEST_F(FriendManagerTest, AnAcceptedRequestMakesBothFriends) {
    AskToBeFriends("Bob");
    ReadEventsOn("Bob");
    ExpectText("Ada wants to be your friend.");
    Tap("Yes");
    Wait(1s);
    EXPECT_TRUE(Friends().IsFriended(Player("Ada").id));

    ReadEventsOn("Ada");
    EXPECT_TRUE(Friends().IsFriended(Player("Bob").id));
}

TEST_F(FriendManagerTest, ARejectedPlayerCannotAskAgain) {
    AskToBeFriends("Bob");
    ReadEventsOn("Bob");
    Tap("No");
    Wait(1s);

    ReadEventsOn("Ada");
    ExpectText("Bob reject your request");
    AskToBeFriends("Bob");
    EXPECT_TRUE(TestLog::Contains("Already ignored"));
    // The repeated request is refused before any event goes out.
    EXPECT_EQ(Faults().Count("event.send"), 0);
}

TEST_F(FriendManagerTest, AConfirmationThatNobodyAskedForIsDropped) {
    Friends().Requests().SendConfirmFriendRequest(Player("Bob").id, true);
    Wait(0.5s);

    ReadEventsOn("Bob");
    EXPECT_FALSE(Friends().IsFriended(Player("Ada").id));
    // The unwanted event is deleted as well, not merely ignored.
    EXPECT_EQ(Faults().Count("event.delete"), 1);
}

} // namespace
} // namespace plinkary
