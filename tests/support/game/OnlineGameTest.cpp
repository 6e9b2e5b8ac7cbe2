/*
 * Drives accounts, request batches and restarts by starting the work and then running frames until
 * a callback or a state shows that it is done. The callbacks write to local variables, so each
 * method stays in its wait until the result is in.
 */
#include "support/game/OnlineGameTest.h"

#include "app/OnlineServices.h"
#include "backend/accounts/AccountManagementSystem.h"
#include "core/player/UserProfile.h"
#include "core/startup/Bootstrap.h"
#include "ui/startup/LoadingLayer.h"

namespace plinkary {

std::string OnlineGameTest::LogInAsGuest(const std::string& name) {
    Boot();
    Saved<UserProfile>().LogginGuest(name, "");
    const Owner waiting;
    bool loggedIn = false;
    Service<AccountManagementSystem>().LoginAnonymous({&waiting, [&] { loggedIn = true; }}, {});
    WaitFor("the guest's login", [&] { return loggedIn; });
    if (LoadingLayer* const layer = LoadingLayer::Find()) {
        layer->completed = true;
    }
    WaitFor("the end of start-up", [] { return !Bootstrap::IsBooting(); });
    // Lets the requests that follow a login run out.
    Wait(1s);
    return Me().id;
}

void OnlineGameTest::LogOut() {
    Service<AccountManagementSystem>().Logout();
    ExpectRestart();
}

bool OnlineGameTest::Send(RequestList requests) {
    const Owner waiting;
    bool succeeded = false;
    const auto batch = Service<BrainCloudSystem>().Request(std::move(requests));
    batch->SetOnSuccess({&waiting, [&] { succeeded = true; }});
    // A batch that ends without success also ends the wait; `succeeded` then stays false.
    WaitFor("the end of the batch", [&] { return batch->IsOver(); });
    return succeeded;
}

void OnlineGameTest::ExpectRestart() {
    // Taken before any frame runs, so the handle refers to the old session and empties when the
    // restart destroys it. Call this before the restart happens, or the wait would watch the new
    // session and time out.
    const Handle<BrainCloudSystem> session = &Service<BrainCloudSystem>();
    WaitFor("a restart", [&] { return !session; });
    Boot();
}

void OnlineGameTest::WatchTheAd() {
    Tap("Watch");
    Tap("Collect");
    ExpectUi("Game.RewardDialog");
}

server::FaultInjector& OnlineGameTest::Faults() {
    return OnlineServices::Get().Faults();
}

Profile& OnlineGameTest::Me() {
    return *Saved<UserProfile>().profile;
}

} // namespace plinkary
