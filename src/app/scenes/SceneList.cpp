#include "app/scenes/SceneList.h"

#include "app/scenes/MasterScene.h"
#include "engine/scene/SceneManager.h"

namespace plinkary {

void RegisterScenes() {
    SceneManager& scenes = SceneManager::Get();
    scenes.Register("Master", BuildMasterScene);
}

} // namespace plinkary
