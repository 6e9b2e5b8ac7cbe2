/*
 * Fills the master scene with nodes under its root and binds their components in the global
 * container, through which the rest of the game can reach them. The interface goes first, with its
 * data bound ahead of its manager, and audio, analytics, banners and device services follow. The
 * container is given the addresses of components that sit on the scene's nodes.
 */
#include "app/scenes/MasterScene.h"

#include "analytics/manager/AnalyticManager.h"
#include "analytics/tracking/GDPRTracking.h"
#include "app/analytics/AnalyticBindings.h"
#include "app/scenes/MenuPageList.h"
#include "app/screens/ScreenList.h"
#include "backend/connectivity/ConnectionVerifier.h"
#include "backend/device/SpindleTime.h"
#include "content/audio/AudioController.h"
#include "content/audio/AudioManager.h"
#include "engine/scene/Templates.h"
#include "foundation/json/Json.h"
#include "monetisation/banners/BannerHolder.h"
#include "ui/dialogs/FullDiskNotice.h"
#include "ui/layers/UICanvas.h"
#include "ui/manager/UIDependency.h"
#include "ui/manager/UIHandleBackKey.h"
#include "ui/manager/UIManager.h"
#include "ui/scenes/MarkRef.h"
#include "ui/scenes/UIChangeScene.h"
#include "ui/sounds/ButtonSoundTrack.h"
#include "ui/sounds/UiSoundTracker.h"
#include "ui/transitions/SkipTransition.h"

namespace plinkary {
namespace {

void InstallAudio(Scene& scene) {
    Node& node = Node::Create("Audio", &scene.Root());
    Container::Global().Bind<AudioManager>(&node.AddComponent<AudioManager>());
    Container::Global().Bind<AudioController>(&node.AddComponent<AudioController>());
}

// The clock is a single instance from elsewhere, of which just the address is bound. The verifier
// is added to the scene but not bound.
void InstallDeviceServices(Scene& scene) {
    Container::Global().Bind<ITrustedClock>(&SpindleTime::Instance());
    Node::Create("Connection", &scene.Root()).AddComponent<ConnectionVerifier>();
}

/// Before the consent screen, so that the agreement is counted; again after each reboot.
void InstallAnalytics(Scene& scene) {
    Node& node = Node::Create("Analytics", &scene.Root());
    // One manager is bound under three types, so code that asks for IAdAnalytics or
    // IUserProperties reaches the same object. It must be bound before BindAnalyticInterfaces,
    // which ties other interfaces to it.
    AnalyticManager& manager = Container::Global().Bind<AnalyticManager>(&node.AddComponent<AnalyticManager>());
    Container::Global().Bind<IAdAnalytics>(&manager);
    Container::Global().Bind<IUserProperties>(&manager);
    node.AddComponent<GDPRTracking>();
    BindAnalyticInterfaces();
}

// The 25 below lies between the orders that AddLayers gives to Navigation (20) and Dialogs (30).
// If those change, it has to change with them.
void InstallBannerHolder(Scene& scene) {
    // The holder is all that this scene draws: above the navigation bars, below the dialogs.
    scene.Root().Set("z", 25);
    Instantiate<BannerHolder>(scene.Root());
}

} // namespace

void BuildMasterScene(Scene& scene) {
    InstallUI(scene);
    Container::Global().Bind<MenuPages>(std::make_shared<MenuPages>(MenuPageList()));
    InstallAudio(scene);
    InstallAnalytics(scene);
    InstallBannerHolder(scene);
    InstallDeviceServices(scene);
    // Start-up jobs look for this object as "Systems", so the name is part of the agreement with
    // them.
    Node::Create("Systems", &scene.Root()).AddComponent<MarkRef>();
}

void InstallUI(Scene& scene) {
    Node& node = Node::Create("UIManager", &scene.Root());
    // The data comes before the manager, so that it is already in the container when the manager
    // and its helpers are made.
    Container::Global().Bind<UIData>(MakeUIData());
    UIManager& manager = Container::Global().Bind<UIManager>(&node.AddComponent<UIManager>());

    // The canvas is built on the parent of the scene's root, which is dereferenced here, so the
    // root must already have a parent.
    manager.canvas = &node.AddComponent<UICanvas>(*scene.Root().Parent());
    // The layers run from the topmost down: Overlay (200), Dialogs (30), Screens (10). Navigation
    // and Toasts are not among them.
    node.AddComponent<UIHandleBackKey>(UIBackKeyConfig{.layers = {Layers::Overlay, Layers::Dialogs, Layers::Screens}});
    node.AddComponent<UIChangeScene>();
    node.AddComponent<UIDependency>(UIDependencyConfig());
    // These names must match the ones under which AddMatchScreens registers the two screens.
    node.AddComponent<SkipTransition>(std::vector<std::string>{"Game.ResultScreen", "Game.GameOverScreen"});
    node.AddComponent<UiSoundTracker>();
    node.AddComponent<ButtonSoundTrack>();
    node.AddComponent<FullDiskNotice>();
}

} // namespace plinkary
