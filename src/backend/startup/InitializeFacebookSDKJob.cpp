/*
 * Registers the login service between finding the system node and injecting the subsystems, then
 * activates the app at once if the network is already initialized, or from the callback of its
 * initialization.
 */
#include "backend/startup/InitializeFacebookSDKJob.h"

#include "backend/social/FacebookLoginService.h"

namespace plinkary {
namespace {

void Activate(ISocialNetwork& network) {
    if (network.IsInitialized()) {
        network.ActivateApp();
        Log::Info("Facebook init successfully");
    } else {
        // Failure is only logged; start-up goes on.
        Log::Info("Failed to Initialize the Facebook SDK");
    }
}

} // namespace

void InitializeFacebookSDKJob::Execute() {
    FindSystem();
    auto& service = Regis<FacebookLoginService>();
    InjectSubSystems();

    ISocialNetwork& network = *_network;
    if (network.IsInitialized()) {
        Activate(network);
    } else {
        network.Initialize({&service, [&network] { Activate(network); }});
    }
}

} // namespace plinkary
