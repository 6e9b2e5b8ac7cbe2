/*
 * Follows push tokens and messages through a running game. A token from the platform is registered
 * with the backend once a player is logged in, and messages collected from the backend go to the
 * listeners of the push system. The tests send a message to the player's own id, so one session is
 * both sender and receiver. The last test stays away long enough to restart the game and checks
 * that a message without a listener is held.
 */
#include "backend/push/MessagePushSystem.h"
#include "backend/push/PlatformPushInitializer.h"
#include "backend/requests/PushRequests.h"
#include "core/player/AccountRecords.h"
#include "core/startup/Bootstrap.h"
#include "engine/Engine.h"
#include "platform/device/DeviceServices.h"
#include "support/TestLog.h"
#include "support/game/OnlineGameTest.h"
#include "ui/startup/LoadingLayer.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using testing::ElementsAre;

struct Inbox final : Owner, IPushListener {
    void OnTokenReceived(const std::string&) override {}
    // Every delivery is kept, so a duplicate shows up as a second id. A message without a match id
    // throws here.
    void OnMessageReceived(const PushMessage& message) override { matchIds.push_back(message.data.at("matchId")); }

    std::vector<std::string> matchIds;
};

class PushTest : public OnlineGameTest {
protected:
    void WaitForRegistration() {
        // The saved token stays empty until one is registered, which makes it the sign to wait
        // for.
        WaitFor("the token's registration", [&] { return !Saved<UserBrainCloud>().pushToken.empty(); });
    }

    static void StayAway(Seconds time) {
        Engine::Get().Suspend();
        // Time has to pass between suspend and resume to count as an absence.
        Engine::Get().Step(time);
        Engine::Get().Resume();
    }

    Inbox inbox;
};

TEST_F(PushTest, AMessageReachesALoggedInPlayerOnceAndTheTokenNeverTheLog) {
    const std::string me = LogInAsGuest();
    WaitForRegistration();
    Service<MessagePushSystem>().AddPushListener(&inbox);
    SendNormalizedPushNotification::CustomData data;
    data.matchId = "match-1";
    Send({std::make_shared<SendNormalizedPushNotification>(me, SendNormalizedPushNotification::AlertContent{}, data)});
    // The next test relies on a collection within six seconds, so fifteen leave room for another
    // one that could deliver the message twice.
    Wait(15s);
    EXPECT_THAT(inbox.matchIds, ElementsAre("match-1"));
    EXPECT_FALSE(TestLog::Contains(PlatformPushInitializer::ReceivedToken()));
}

TEST_F(PushTest, ASessionThatLapsesWhileCollectingIsRenewedAndTheRegistrationKept) {
    const std::string me = LogInAsGuest();
    WaitForRegistration();
    Service<MessagePushSystem>().AddPushListener(&inbox);
    // The login above has already raised this count, so the test compares with it instead of
    // expecting a fixed number.
    const int logins = Faults().Count("account.authenticateAnonymous");
    const int deregistrations = Faults().Count("push.deregisterAll");
    Faults().Refuse("push.collect", 403, BackendReason::SessionExpired);
    Wait(6s);
    EXPECT_EQ(Faults().Count("account.authenticateAnonymous"), logins + 1);

    SendNormalizedPushNotification::CustomData data;
    data.matchId = "match-2";
    Send({std::make_shared<SendNormalizedPushNotification>(me, SendNormalizedPushNotification::AlertContent{}, data)});
    Wait(15s);
    EXPECT_THAT(inbox.matchIds, ElementsAre("match-2"));
    // The renewed session must leave the registered token in place, or the message above could not
    // have arrived.
    EXPECT_EQ(Faults().Count("push.deregisterAll"), deregistrations);
}

TEST_F(PushTest, ATokenThatComesAfterTheLoginIsRegisteredAndALaterOneOnlyKept) {
    struct SilentMessaging final : IPushMessaging {
        // Brings no token by itself, so the test decides when each one comes.
        void Start() override {}
    };
    const auto messaging = std::make_shared<SilentMessaging>();
    Launch();
    // Has to be in place before the login, which must happen without a token.
    DeviceServices::Get().pushMessaging = messaging;
    LogInAsGuest();
    Wait(1s);
    EXPECT_EQ(Saved<UserBrainCloud>().pushToken, "");

    const std::string first(64, 'a');
    const std::string second(64, 'b');
    messaging->onTokenReceived.Emit(first);
    WaitForRegistration();
    messaging->onTokenReceived.Emit(second);
    Wait(1s);
    // The later token is remembered as received, but the registered one remains the first.
    EXPECT_EQ(Saved<UserBrainCloud>().pushToken, first);
    EXPECT_EQ(PlatformPushInitializer::ReceivedToken(), second);
}

TEST_F(PushTest, ALongPauseRestartsTheGameAndAMessageWaitsForTheNextListener) {
    Boot();
    StayAway(2h);
    EXPECT_TRUE(TestLog::Contains("Do not REBOOT, already in booting progress."));
    // Start-up isn't over until the loading layer is complete, which is why the two-hour absence
    // above restarted nothing.
    LoadingLayer::Find()->completed = true;
    WaitFor("the end of start-up", [] { return !Bootstrap::IsBooting(); });
    // The limit lies between the two absences: after 59 minutes the game goes on, after 61 it
    // starts again.
    StayAway(59min);
    RunFrames(3);
    EXPECT_FALSE(Bootstrap::IsBooting());

    StayAway(61min);
    // Comes before the restart has had a frame to run and while no listener is added, so it has to
    // be kept through the restart.
    DeviceServices::Get().pushMessaging->onMessageReceived.Emit({.data = {{"matchId", "held"}}});
    RunFrames(3);
    EXPECT_TRUE(Bootstrap::IsBooting());
    EXPECT_FALSE(Bootstrap::IsReboot());
    MessagePushSystem::Instance()->AddPushListener(&inbox);
    Boot();
    EXPECT_THAT(inbox.matchIds, ElementsAre("held"));
}

} // namespace
} // namespace plinkary
