/*
 * Checks how a profile moves between the device and its cloud copy: what is uploaded, who may read
 * it, and which side wins at start-up. Other devices are imitated by writing singletons straight
 * to the backend client, past the game's own upload. Most cases then relaunch, plant a fault or
 * damage a file, and boot; the order matters, as the fault or damage has to be in place before
 * start-up reads the profile. Names and item quantities show which copy was taken.
 */
#include "backend/cloud/ProfileDownload.h"
#include "backend/cloud/ProfileUpload.h"
#include "backend/requests/AccountRequests.h"
#include "core/inventory/UserInventory.h"
#include "core/player/AccountRecords.h"
#include "core/player/UserProfile.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "foundation/files/Copies.h"
#include "foundation/json/Json.h"
#include "foundation/json/JsonExtensions.h"
#include "platform/backend/IBackendClient.h"
#include "support/Damage.h"
#include "support/TestLog.h"
#include "support/game/OnlineGameTest.h"

namespace plinkary {
namespace {

class CloudProfileTest : public OnlineGameTest {
protected:
    /// As another device of this player would.
    void WriteElsewhere(const char* entityType, const std::string& json) {
        // Lets uploads still under way land first, as one arriving later could replace this write;
        // the second wait gives the write itself time to arrive.
        Wait(1s);
        Service<IBackendClient>().UpdateSingleton(entityType, json, BrainCloudSystem::ACL_PRIVATE_OWNER, -1, {});
        Wait(1s);
    }

    void RenameElsewhere(const std::string& name, const std::string& folderName = "default") {
        // A deep copy, so that the new name reaches the cloud alone and this device still holds
        // the old one.
        const auto copy = DeepCopy(Service<GameData>().CurrentProfile());
        copy->name = folderName;
        copy->GetData<UserProfile>()->profile->name = name;
        WriteElsewhere("profile", JsonExtensions::ToJson(copy));
    }

    // Saves on the device without sending an upload, which puts the device ahead of the cloud.
    void Rename(const std::string& name) {
        Me().name = name;
        Saved<UserProfile>().Save();
    }

    void Restart() {
        Relaunch();
        Boot();
    }

    int Held(const std::string& itemId) { return Service<IInventory>().GetItemQuantity(itemId); }

    /// Damages a record's file and the copy beside it.
    static void Lose(const std::string& record) {
        const auto file = Folders::PersistentData() / "Profiles" / "default" / (record + ".dat");
        Inflict(Damage::Garbage, file);
        // The copy is damaged too, since a whole one could stand in for the file and the record
        // would not count as lost.
        Inflict(Damage::Truncated, Files::CopyOf(file));
    }
};

TEST_F(CloudProfileTest, AGuestReachesTheServerAndOthersReadOnlyTheSummary) {
    Boot();
    Saved<UserBrainCloud>().pushToken = "private-token";
    const std::string ada = LogInAsGuest("Ada");
    EXPECT_EQ(Saved<UserBrainCloud>().dataVersion, 1);
    EXPECT_EQ(Saved<UserInventory>().deltaVersion, 1);
    // A wrong id on the device must not reach others: the summary read below still has to carry
    // ada.
    Me().id = "somebody-else";
    ASSERT_TRUE(Send(ProfileUpload()));
    EXPECT_EQ(Faults().Count("singleton.update"), 5) << "the inventory delta is written once";
    LogOut();
    ASSERT_NE(LogInAsGuest("Bob"), ada);

    const Owner owner;
    std::string reply;
    Profile seen;
    const auto read = std::make_shared<GetSingletonSummary>(ada);
    read->OnSuccessEvent.Connect(&owner, [&](const std::string& json) { reply = json; });
    // The profile is copied by value, so seen does not depend on how long the summary lives. The
    // word template is needed because summary is an auto parameter and its type is not known until
    // the call.
    read->OnSuccess.Connect(&owner,
                            [&](const auto& summary) { seen = *summary->template GetData<UserProfile>()->profile; });
    ASSERT_TRUE(Send({read}));

    EXPECT_EQ(seen.name, "Ada");
    EXPECT_EQ(seen.id, ada);
    const Json entities = ParseJson(reply)["data"]["entities"];
    ASSERT_EQ(entities.size(), 1u);
    std::vector<std::string> members;
    for (const auto& member : entities[0]["data"].items()) {
        members.push_back(member.key());
    }
    // An exact list: one more member in the summary, such as the record with the push token, would
    // fail here.
    EXPECT_THAT(members, testing::UnorderedElementsAre("name", "userProfile", "userStatistic"));
}

TEST_F(CloudProfileTest, StartUpAdoptsANewerCopyEvenWithAHostileNameOrAFailingNameBatch) {
    const std::string player = LogInAsGuest();
    // The second argument becomes the copy's own name, a path that leads out of the profile
    // folder. Adoption has to take the player's data and leave the current profile name at
    // "default".
    RenameElsewhere("Tablet", "../../elsewhere");
    // Forgets that the name was sent, so that start-up sends it again and runs into the refusal.
    Preferences::Get().DeleteKey("UpdateName_HasSent");
    Relaunch();
    Faults().Refuse("account.updateName", 500, BackendReason::ServerFault, server::FaultInjector::always);
    Boot();

    EXPECT_EQ(Me().name, "Tablet");
    EXPECT_EQ(Me().id, player);
    EXPECT_EQ(Service<GameData>().GetCurrentProfileName(), "default");
    // The guest's first upload made version 1 and the write from elsewhere version 2, which
    // adoption takes over.
    EXPECT_EQ(Saved<UserBrainCloud>().dataVersion, 2);
}

TEST_F(CloudProfileTest, TheCloudCopyHoldsNoTokenAndAnAdoptedCopyKeepsThisDevicesTokens) {
    LogInAsGuest("Ada");
    Saved<UserFacebookProfile>().access_token = "facebook-secret";
    Saved<UserAppleProfile>().userId = "apple-user";
    Saved<UserAppleProfile>().idToken = "apple-secret";
    Saved<UserBrainCloud>().pushToken = "push-secret";
    ASSERT_TRUE(Send(ProfileUpload()));

    const Owner owner;
    std::string stored;
    Service<IBackendClient>().GetSingleton("profile",
                                           {.onSuccess = {&owner, [&](const std::string& json) { stored = json; }}});
    Wait(1s);
    // Proves that the answer came and holds the Apple record; on an empty string the checks for
    // missing secrets below would pass without meaning anything.
    ASSERT_THAT(stored, testing::HasSubstr("apple-user"));
    for (const char* secret : {"facebook-secret", "apple-secret", "push-secret"}) {
        EXPECT_THAT(stored, testing::Not(testing::HasSubstr(secret)));
    }

    // Another device of an older make uploads its tokens too; the server drops them.
    RenameElsewhere("Tablet");
    ASSERT_TRUE(Send({std::make_shared<GetSingleton>()}));
    EXPECT_EQ(Me().name, "Tablet");
    EXPECT_EQ(Saved<UserFacebookProfile>().access_token, "facebook-secret");
    EXPECT_EQ(Saved<UserAppleProfile>().idToken, "apple-secret");
    EXPECT_EQ(Saved<UserBrainCloud>().pushToken, "push-secret");
}

TEST_F(CloudProfileTest, ItsOwnOlderUploadNeverReplacesNewerProgress) {
    LogInAsGuest();
    RenameElsewhere("Tablet");
    // The cloud goes from version 1 to 2 with the write from elsewhere, and to 3 with this upload.
    // A device that only counted its own uploads would stand at 2 and take 3 for a newer copy,
    // losing the rename that follows.
    ASSERT_TRUE(Send(ProfileUpload()));
    Rename("Newest");
    Restart();
    EXPECT_EQ(Me().name, "Newest");
}

TEST_F(CloudProfileTest, AnUnreadableCopyIsNeitherAdoptedNorOverwritten) {
    LogInAsGuest();
    // Three ways to be unreadable: no JSON, JSON without data, and a well-formed answer whose
    // userProfile is a list. The last claims version 9, which is ahead of the device, so only its
    // content can rule it out.
    for (const char* body : {"<html>", "{}", R"({"status":200,"data":{"version":9,"data":{"userProfile":[]}}})"}) {
        Relaunch();
        Faults().Answer("singleton.read", 200, body);
        Boot();
        Wait(1s);
        TestLog::TakeException("");
        // An upload here would replace a cloud copy that could not be read and may be the newer
        // one.
        EXPECT_EQ(Faults().Count("singleton.update"), 0) << body;
        EXPECT_EQ(Me().name, "Ada");
    }
}

TEST_F(CloudProfileTest, ARecordLostOnTheDeviceComesBackFromTheCloudAndIsNeverUploadedOver) {
    LogInAsGuest();
    Service<IInventory>().Add(ItemId::Coins, 59'000);
    Saved<UserInventory>().Save();
    ASSERT_TRUE(Send(ProfileUpload()));
    const int coins = Held(ItemId::Coins);

    // Without the cloud copy, the loss waits, and no upload spreads it.
    Relaunch();
    // Done between Relaunch and Boot, so that the next start-up is the first to read the damaged
    // files.
    Lose("UserInventory");
    Faults().Refuse("singleton.read", 403, BackendReason::ServerFault, server::FaultInjector::always);
    Boot();
    EXPECT_LT(Held(ItemId::Coins), coins);
    Service<IInventory>().Add(ItemId::Coins, 5);
    Saved<UserInventory>().Save();
    EXPECT_FALSE(Send(ProfileUpload()));
    EXPECT_EQ(Faults().Count("singleton.update"), 0);

    Relaunch();
    Boot();
    // The cloud's inventory replaces the one on the device whole: the 5 coins added during the
    // loss are gone and the old balance is back.
    EXPECT_EQ(Held(ItemId::Coins), coins);
    Wait(1s);
    Relaunch();
    Lose("UserInventory");
    Boot();
    EXPECT_EQ(Held(ItemId::Coins), coins) << "what was uploaded after the loss held it all";
    EXPECT_TRUE(TestLog::Contains("Can not load data of type: UserInventory"));
}

TEST_F(CloudProfileTest, AnInventoryDeltaAppliesOnceAndNeverGoesBelowZero) {
    LogInAsGuest();
    const int coins = Held(ItemId::Coins);
    Service<IInventory>().Add("extra_time", 3);
    WriteElsewhere(
        "inventory_delta",
        fmt::format(R"({{"inventoryDeltaValues":{{"{}":70,"extra_time":-500,"unheld":-5}}}})", ItemId::Coins));
    // The second start shows that the delta is used up: applied again, it would give coins + 140.
    for (int start = 0; start < 2; ++start) {
        Restart();
        Wait(1s);
        EXPECT_EQ(Held(ItemId::Coins), coins + 70);
        EXPECT_EQ(Held("extra_time"), 0);
        EXPECT_EQ(Saved<UserInventory>().inventoryQuantities.at("unheld"), 0);
    }
}

TEST_F(CloudProfileTest, StartUpEndsOnTheLocalProfileWhateverTheBackendRefuses) {
    const std::string player = LogInAsGuest();
    const std::pair<const char*, int> refusals[] = {{"account.authenticate", BackendReason::ServerFault},
                                                    {"account.authenticate", 40356},
                                                    {"account.authenticate", BackendReason::BadAppleToken},
                                                    {"singleton.read", BackendReason::ServerFault},
                                                    {"singleton.update", BackendReason::TooLarge}};
    for (const auto& [operation, reason] : refusals) {
        Relaunch();
        Faults().Refuse(operation, 403, reason);
        Boot();
        EXPECT_EQ(Me().id, player) << operation << ' ' << reason;
    }
    // The log is kept across the relaunches, so each refusal adds one line to the total.
    EXPECT_EQ(TestLog::Count("starting on the local one"), std::ssize(refusals));
}

TEST_F(CloudProfileTest, StartUpWaitsBehindTheRetryDialogWhileTheNetworkFails) {
    LogInAsGuest();
    RenameElsewhere("Tablet");
    Relaunch();
    // A dropped request gets no answer at all. Unlike a refusal, which lets start-up go on with
    // the local profile, it holds start-up at the dialog until the retry, and the newer cloud copy
    // is still adopted.
    Faults().Drop("account.authenticate");
    ExpectText("Please check your internet connection");
    Tap("ok");
    Boot();
    EXPECT_EQ(Me().name, "Tablet");
}

TEST_F(CloudProfileTest, AttributesAreSentOncePerVersionAndMatchmakingIsRenewedWhenDue) {
    LogInAsGuest();
    EXPECT_EQ(Faults().Count("account.updateAttributes"), 1);
    EXPECT_EQ(Faults().Count("matchmaking.enable"), 1);

    // Pairs of days away and expected renewals: a relaunch on the same day renews nothing, one
    // after 30 days renews once. The counts start afresh with each launch, so the attributes show
    // 0 both times.
    for (const auto& [days, renewals] : {std::pair(0, 0), std::pair(30, 1)}) {
        Relaunch(TimeSpan::FromDays(days));
        Boot();
        Wait(1s);
        EXPECT_EQ(Faults().Count("account.updateAttributes"), 0);
        EXPECT_EQ(Faults().Count("matchmaking.enable"), renewals);
    }
}

} // namespace
} // namespace plinkary
