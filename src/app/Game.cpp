/*
 * Turns launch options into a game ready for its first frame. `ComposeGame` picks the start-up
 * configuration, applies the options to the device, connects the online services, then registers
 * behaviours and scenes around the loading of the start scene. The device comes before the
 * services because the built-in server keeps its data under the persistent data folder, which
 * `SetUpDevice` sets.
 */
#include "app/Game.h"

#include "round/screen/RoundBehaviours.h"

#include "app/OnlineServices.h"
#include "app/scenes/SceneList.h"
#include "app/startup/GameBootstrapConfig.h"
#include "app/startup/StartScene.h"
#include "app/tools/ToolList.h"
#include "core/debug/DebugComponents.h"
#include "core/events/GameEventTrackingButton.h"
#include "engine/device/Device.h"
#include "engine/scene/Templates.h"
#include "engine/storage/Folders.h"
#include "foundation/Random.h"
#include "menus/navigation/NavigationItem.h"
#include "menus/sections/BottomBar.h"
#include "menus/sections/MenuFrameParts.h"
#include "monetisation/banners/BannerAds.h"
#include "monetisation/banners/BannerTrigger.h"
#include "progression/timetrial/TimeTrialModeUIHandler.h"
#include "tools/console/DebugConsole.h"
#include "ui/widgets/LoadUI.h"
#include "ui/widgets/ScaleButtonOnClick.h"
#include "ui/widgets/SectionButton.h"
#include "ui/widgets/SlowButton.h"
#include "ui/widgets/ToggleChangeValue.h"
#include "ui/widgets/UIVisibleHelper.h"

#include <sys/stat.h>

namespace plinkary {

namespace {

// Applies the options to process-wide state, leaving the device's own value wherever an option is
// empty. The mask set first strips the rights of group and others from whatever is created later:
// a file asked for with mode 0666 gets 0600, and a folder asked for with 0777 gets 0700. It
// therefore has to come before anything is written.
void SetUpDevice(const LaunchOptions& options) {
    // Whatever writes into the data folder, Qt's caches and the built-in server's database among them.
    umask(S_IRWXG | S_IRWXO);
    Folders::SetPersistentData(options.dataDir);
    // Tests whether a seed was given, not its value, so a seed of 0 counts.
    if (options.seed) {
        Random::Seed(*options.seed);
    }
    if (!options.language.empty()) {
        Device::Get().systemLanguage = LanguageFromCode(options.language);
    }
    if (!options.country.empty()) {
        Device::Get().countryCode = options.country;
    }
    // Any non-empty value other than "iphone" selects Android.
    if (!options.platform.empty()) {
        Device::Get().platform = options.platform == "iphone" ? Platform::IPhone : Platform::Android;
    }
    if (!options.link.empty()) {
        Device::Get().ReceiveLink(options.link);
    }
    DebugConsole::Allow(options.console);
}

} // namespace

void RegisterBehaviours() {
    RegisterRoundBehaviours();
    Templates::Get().RegisterBehaviour<TimeTrialModeUIHandler>();
    Templates::Get().RegisterBehaviour<ActiveByDebug>();
    Templates::Get().RegisterBehaviour<ActiveByDebugMode>();
    Templates::Get().RegisterBehaviour<BannerAds>();
    Templates::Get().RegisterBehaviour<BannerTrigger>();
    Templates::Get().RegisterBehaviour<ToggleDebugMode>();
    Templates::Get().RegisterBehaviour<GameEventTrackingButton>();
    Templates::Get().RegisterBehaviour<NavigationItem>();
    Templates::Get().RegisterBehaviour<BannerSectionB>();
    Templates::Get().RegisterBehaviour<BottomBar>();
    Templates::Get().RegisterBehaviour<TestAudio>();
    Templates::Get().RegisterBehaviour<LoadUI>();
    Templates::Get().RegisterBehaviour<LoadScene>();
    Templates::Get().RegisterBehaviour<ScaleButtonOnClick>();
    Templates::Get().RegisterBehaviour<SectionButton>();
    Templates::Get().RegisterBehaviour<SlowButton>();
    Templates::Get().RegisterBehaviour<ToggleChangeValue>();
    Templates::Get().RegisterBehaviour<UIVisibleHelper>();
}

void ComposeGame(const LaunchOptions& options) {
    // The configuration is passed on as a factory, so none is constructed here. A tool replaces
    // the factory and leaves the remaining steps as they are.
    std::function<std::unique_ptr<BootstrapConfig>()> makeConfig = [] {
        return std::make_unique<GameBootstrapConfig>();
    };
    // Looked up before the device or the services are touched, so an exception from the lookup
    // leaves both as they were.
    if (!options.tool.empty()) {
        makeConfig = FindTool(options.tool).makeConfig;
    }
    SetUpDevice(options);
    OnlineServices::Get().Connect(options.serverUrl);
    RegisterBehaviours();
    LoadStartScene(std::move(makeConfig));
    RegisterScenes();
}

} // namespace plinkary
