/*
 * Drives the loading bar and then decides what opens first. Start launches a coroutine that
 * follows the bootstrap's progress frame by frame and ends in OpenFirstScreen. That sets
 * completed, for which WaitForLoadingSceneJob waits, except when it shows the login screen.
 */
#include "ui/startup/LoadingLayer.h"

#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "core/startup/Bootstrap.h"
#include "engine/device/Device.h"
#include "ui/manager/UIManager.h"
#include "ui/scenes/MarkRef.h"

namespace plinkary {

class LoginScreen;

namespace {

constexpr float maxProgressPerSecond = 0.5f;

} // namespace

LoadingLayer* LoadingLayer::Find() {
    const Node* const node = MarkRef::Find("LoadingLayer");
    return node ? node->GetComponent<LoadingLayer>() : nullptr;
}

void LoadingLayer::Start() {
    _lblVersion->SetText(fmt::format("{} ({})", Device::Get().appVersion, Device::Get().appVersionCode));
    StartCoroutine(FollowProgress());
}

Routine LoadingLayer::FollowProgress() {
    float displayProgress = 0;
    while (_bootstrap->Progress() < 1) {
        const float rise = maxProgressPerSecond * static_cast<float>(Time::DeltaTime().count());
        // The bar climbs at a limited rate and never passes the real progress: at 0.2, with a
        // frame of 0.1 s and a progress of 0.6, it moves to 0.25.
        displayProgress = std::min(displayProgress + rise, _bootstrap->Progress());
        _loading->SetValue(displayProgress);
        co_await NextFrame();
    }
    // The bar jumps to full once start-up is done, however far it trailed, and keeps that value
    // for a frame before it is hidden.
    _loading->SetValue(1);
    co_await NextFrame();
    OpenFirstScreen();
}

void LoadingLayer::OpenFirstScreen() {
    _loading->SetActive(false);
    _lblVersion->SetActive(false);
    // Without a configuration, this layer opens the first screen itself.
    if (const BootstrapConfig* config = Bootstrap::Config(); config && !config->LoadingLayerOpensFirstScreen()) {
        completed = true;
    } else if (_gameData->GetProfileData<UserProfile>()->Logged()) {
        completed = true;
        _uiManager->LoadScene("Menu");
    } else {
        _uiManager->Show<LoginScreen>();
    }
}

} // namespace plinkary
