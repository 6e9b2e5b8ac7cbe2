#include "app/startup/StartScene.h"

#include "app/OnlineServices.h"
#include "core/startup/Bootstrap.h"
#include "core/startup/Runner.h"
#include "engine/scene/SceneManager.h"

namespace plinkary {

void LoadStartScene(std::function<std::unique_ptr<BootstrapConfig>()> makeConfig) {
    Runner::InitRunner();
    SceneManager::Get().Register("Bootstrap", [makeConfig = std::move(makeConfig)](Scene& scene) {
        OnlineServices::Get().BindClients(Container::Global());
        scene.Root().AddComponent<Bootstrap>(makeConfig());
    });
    SceneManager::Get().LoadScene(0);
}

} // namespace plinkary
