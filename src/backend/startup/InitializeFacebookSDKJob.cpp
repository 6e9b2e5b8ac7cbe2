#include "backend/startup/InitializeFacebookSDKJob.h"

#include "backend/social/FacebookLoginService.h"
#include "ui/scenes/MarkRef.h"

namespace plinkary {
namespace {

void Activate(ISocialNetwork& network) {
    if (network.IsInitialized()) {
        network.ActivateApp();
        Log::Info("Facebook init successfully");
    } else {
        Log::Info("Failed to Initialize the Facebook SDK");
    }
}

} // namespace

void InitializeFacebookSDKJob::Execute() {
    auto& service = MarkRef::Find("Systems")->AddComponent<FacebookLoginService>();
    Container::Global().Bind<FacebookLoginService>(&service);

    ISocialNetwork& network = *_network;
    if (network.IsInitialized()) {
        Activate(network);
    } else {
        network.Initialize({&service, [&network] { Activate(network); }});
    }
}

} // namespace plinkary
