/*
 * Registers a scene builder and asks for scene 0. The builder fills the global container first and
 * adds the bootstrap last, so that the start-up jobs find the online clients, the ad library and
 * the asset manager already bound.
 */
#include "app/startup/StartScene.h"

#include "app/OnlineServices.h"
#include "content/bundles/AssetManager.h"
#include "core/startup/Bootstrap.h"
#include "core/startup/Runner.h"
#include "engine/scene/SceneManager.h"
#include "monetisation/ads/library/JAQ.h"
#include "ui/startup/SplashController.h"

namespace plinkary {

void LoadStartScene(std::function<std::unique_ptr<BootstrapConfig>()> makeConfig) {
    Runner::InitRunner();
    SceneManager::Get().Register("Bootstrap", [makeConfig = std::move(makeConfig)](Scene& scene) {
        OnlineServices::Get().BindClients(Container::Global());
        Container::Global().Bind<IAdLibraryStarter>(&JAQ::Get());
        // The component lives on this scene's root, so each load of the scene makes a new one and
        // binds it again.
        Container::Global().Bind<AssetManager>(&scene.Root().AddComponent<AssetManager>());
        scene.Root().AddComponent<SplashController>("Splash");
        scene.Root().AddComponent<Bootstrap>(makeConfig());
    });
    SceneManager::Get().LoadScene(0);
}

} // namespace plinkary
