/*
 * Checks how batches of backend requests run: in order, stopped by a failure, repeated after a
 * lost connection, or ended by a log-out. Probe requests and the batch callbacks write into one
 * diary, so a test compares a single record of what happened and in which order. Faults act on the
 * one operation that a probe calls, and the tests answer the dialogs as a player would. A batch
 * does nothing before the next frame, which leaves time to attach callbacks after it is made.
 */
#include "backend/requests/PlayerRequests.h"
#include "core/player/UserProfile.h"
#include "engine/storage/Folders.h"
#include "foundation/files/TemporaryFolder.h"
#include "platform/backend/IBackendClient.h"
#include "server/Server.h"
#include "server/http/HttpListener.h"
#include "support/TestLog.h"
#include "support/game/OnlineGameTest.h"
#include "ui/manager/UIManager.h"

namespace plinkary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Nothing else in the game sends this unasked.
constexpr char operation[] = "push.deregisterAll";
constexpr char checkConnection[] = "Please check your internet connection";

/// Writes what happens to it into a shared diary.
class Probe final : public BrainCloudRequest {
public:
    Probe(std::string name, std::vector<std::string>& diary) : name(std::move(name)), _diary(diary) {}

    const std::string name;

private:
    void Request(IBackendClient& client) override {
        // Written before the call, so every attempt leaves an entry, whether or not an answer
        // comes.
        _diary.push_back(name + " issued");
        client.DeregisterAllPushTokens(Reply());
    }
    void Success(const std::string&) override { _diary.push_back(name + " succeeded"); }
    void Failure(const BackendFailure&) override { _diary.push_back(name + " failed"); }

    // Refers to the fixture's diary, which therefore has to outlive the probe.
    std::vector<std::string>& _diary;
};

class SchedulerTest : public OnlineGameTest {
protected:
    std::shared_ptr<Probe> MakeProbe(std::string name) { return std::make_shared<Probe>(std::move(name), diary); }

    SchedulePtr Start(RequestList requests) {
        const auto batch = Service<BrainCloudSystem>().Request(std::move(requests));
        // The empty callback in the middle must neither replace the one before it nor do anything
        // itself: the tests still expect a single entry for success.
        batch->SetOnSuccess(Note("batch succeeded")).SetOnSuccess({}).SetOnFailure(Note("batch failed"));
        return batch;
    }

    void Finish(const SchedulePtr& batch) {
        WaitFor("the end of the batch", [&] { return batch->IsOver(); });
    }

    Callback<> Note(std::string entry) {
        // The entry is copied into the callback, which runs after this function has returned.
        return {&owner, [this, entry] { diary.push_back(entry); }};
    }

    Owner owner;
    std::vector<std::string> diary;
};

TEST_F(SchedulerTest, ABatchRunsInOrderAndListenersHearAFrameLater) {
    LogInAsGuest();
    Service<BrainCloudSystem>().OnRequestSuccess.Connect(&owner, [this](const BrainCloudRequest& request, const auto&) {
        // The signal reports other requests too, so anything that isn't a probe is passed over.
        if (const auto* probe = dynamic_cast<const Probe*>(&request)) {
            diary.push_back(probe->name + " heard");
        }
    });
    const auto batch = Start({MakeProbe("A"), MakeProbe("B")});
    EXPECT_THAT(diary, IsEmpty());

    std::vector<std::vector<std::string>> byFrame;
    // The bound ends the test if the batch gets stuck.
    for (int frame = 0; frame < 100 && !batch->IsOver(); ++frame) {
        RunFrames();
        // Frames in which nothing was written are left out, so the time that the server takes
        // doesn't matter.
        if (!diary.empty()) {
            byFrame.push_back(std::exchange(diary, {}));
        }
    }
    // Listeners hear of A one frame after A itself, and B is issued in a later frame still. At the
    // end the batch reports first, in the same frame in which B is heard.
    EXPECT_THAT(byFrame, ElementsAre(ElementsAre("A issued"), ElementsAre("A succeeded"), ElementsAre("A heard"),
                                     ElementsAre("B issued"), ElementsAre("B succeeded"),
                                     ElementsAre("batch succeeded", "B heard")));
}

TEST_F(SchedulerTest, AFailureStopsItsBatchAndAVersionMismatchDoesSoWithoutAWord) {
    LogInAsGuest();
    Service<BrainCloudSystem>().OnRequestFailure.Connect(&owner, [this] { diary.push_back("failure heard"); });

    Faults().Refuse(operation, 500, BackendReason::ServerFault);
    Finish(Start({MakeProbe("A"), MakeProbe("B")}));
    // Listeners hear of the failure before the request does, the other way round from a success,
    // and B is not issued. The exchange empties the diary for the second half.
    EXPECT_THAT(std::exchange(diary, {}), ElementsAre("A issued", "failure heard", "A failed", "batch failed"));

    Faults().Refuse(operation, 400, BackendReason::VersionMismatch);
    Finish(Start({MakeProbe("A"), MakeProbe("B")}));
    // Gives a late callback or dialog time to appear, since the test expects neither.
    Wait(1s);
    EXPECT_THAT(diary, ElementsAre("A issued"));
    EXPECT_FALSE(SeesUi("Game.StandardInformationDialog"));
}

TEST_F(SchedulerTest, TheRetryDialogTakesTheCoversPlaceForAsLongAsTheNetworkFails) {
    LogInAsGuest();
    Service<UIManager>().ShowLoading();
    // Two lost calls mean that the third attempt gets through.
    Faults().Drop(operation, 2);
    const auto batch = Start({MakeProbe("A"), MakeProbe("B")});
    for (int attempt = 1; attempt <= 2; ++attempt) {
        ExpectText(checkConnection);
        EXPECT_FALSE(Service<UIManager>().LoadingShowing());
        Tap("ok");
        // The first tap needs a second entry, the second a third. Without this wait the next round
        // could take the old dialog for a new one.
        WaitFor("another attempt", [&] { return std::ranges::count(diary, "A issued") > attempt; });
    }
    Finish(batch);

    EXPECT_THAT(diary, ElementsAre("A issued", "A issued", "A issued", "A succeeded", "B issued", "B succeeded",
                                   "batch succeeded"));
    // A was issued three times and B once, yet each request is logged once: repeats add no line.
    EXPECT_EQ(TestLog::Count("Request: Probe"), 2);
    // The cover comes back after the dialog, because nothing has hidden it for good.
    EXPECT_TRUE(Service<UIManager>().LoadingShowing());
}

TEST_F(SchedulerTest, FailuresWhileTheRetryDialogIsOpenShareItsOk) {
    LogInAsGuest();
    // One lost call for each of the three batches, which run side by side.
    Faults().Drop(operation, 3);
    const auto first = Start({MakeProbe("A")});
    const auto second = Start({MakeProbe("B")});
    const auto third = Start({MakeProbe("C")});
    // All three must be on their way before the tap, so that their failures fall to the same
    // dialog.
    WaitFor("every attempt", [&] { return diary.size() == 3; });
    ExpectText(checkConnection);
    Tap("ok");
    for (const auto& batch : {first, second, third}) {
        Finish(batch);
    }
    EXPECT_FALSE(Sees(checkConnection));
    EXPECT_EQ(std::ranges::count(diary, "batch succeeded"), 3);
}

TEST_F(SchedulerTest, ThreeSilentRetriesComeBeforeTheQuestion) {
    LogInAsGuest();
    const auto probe = MakeProbe("A");
    probe->option =
        BrainCloudErrorOption::RETRY_THREE_TIMES_SILENT | BrainCloudErrorOption::OPEN_DIALOG_ERROR_RETRY_OR_CANCLE;
    Faults().Drop(operation, server::FaultInjector::always);
    const auto batch = Start({probe});

    // By now the first attempt and two repeats have been made. The third repeat follows before the
    // dialog asks, which gives four entries in all.
    Wait(9.5s);
    EXPECT_EQ(diary.size(), 3u);
    EXPECT_FALSE(Sees(checkConnection));
    ExpectText("Network Error");
    Tap("reject");
    Finish(batch);
    // Declining tells the request that it failed, but the failure callback of the batch isn't
    // called.
    EXPECT_THAT(diary, ElementsAre("A issued", "A issued", "A issued", "A issued", "A failed"));
}

TEST_F(SchedulerTest, OkCompletesARequestOnceAStoppedServerIsBack) {
    // Declared first, so it outlives both servers, and the second one finds the player that the
    // first one stored.
    const TemporaryFolder folder;
    std::optional<server::Server> remote;
    std::optional<server::HttpListener> listener;
    const auto startServer = [&](int port) {
        remote.emplace(server::ServerOptions{.dataFolder = folder.Path(),
                                             .shippedContent = Folders::ReadOnlyData() / "content",
                                             .app = BackendApp::FromSettings()});
        // The handler points into the optional, so a listener must not be running while the server
        // is replaced. That is why it is reset before the second start.
        listener.emplace(server::ListenOptions{.port = port}, std::bind_front(&server::Server::Handle, &*remote));
    };
    // Port 0 lets the system choose a free one.
    startServer(0);
    options.serverUrl = listener->Address();
    const std::string player = LogInAsGuest();

    listener.reset();
    const auto batch = Start({MakeProbe("A")});
    ExpectText(checkConnection);
    // The game keeps its address, so the new server has to use the same port. It is the number
    // after the last colon: an address ending in ":8080" gives 8080.
    startServer(std::stoi(options.serverUrl.substr(options.serverUrl.rfind(':') + 1)));
    Tap("ok");
    Finish(batch);

    EXPECT_EQ(diary.back(), "batch succeeded");
    // The new server doesn't know the old session, so the game connects again, once and as the
    // same player.
    EXPECT_EQ(TestLog::Count("Request: Reconnect"), 1);
    EXPECT_EQ(Service<IBackendClient>().GetStoredProfileId(), player);
    EXPECT_FALSE(Sees(checkConnection));
    // The fixture outlives the locals of this test, so the game has to stop before the server it
    // talks to is destroyed.
    Quit();
}

TEST_F(SchedulerTest, AnUnknownPlayerOrARefusedSocialTokenEndsInALogOut) {
    const std::pair<int, const char*> cases[] = {{40356, "40356"}, {500012, "Session Error"}};
    for (const auto& [reason, message] : cases) {
        // Each round ends logged out, so the next one needs a login of its own.
        LogInAsGuest();
        Faults().Refuse(operation, 403, reason);
        Start({MakeProbe("A")});
        ExpectText(message);
        Tap("ok");
        ExpectRestart();

        EXPECT_FALSE(Saved<UserProfile>().Logged());
        EXPECT_FALSE(UpdateName::HasSent());
        // The log-out takes the place of the failure: neither the request nor its batch is told.
        EXPECT_THAT(std::exchange(diary, {}), ElementsAre("A issued"));
    }
}

} // namespace
} // namespace plinkary
