/*
 * Holds the start-up jobs that load, unload or wait for scenes and show the first UIs. Loads of
 * content scenes go through the UI manager, while bootstrap scenes and unloads go straight to the
 * scene manager.
 */
#include "ui/startup/SceneJobs.h"

#include "ui/manager/UIManager.h"
#include "ui/screens/BackgroundScreen.h"
#include "ui/startup/LoadingLayer.h"

namespace plinkary {

Routine LoadBootstrapSceneJob::ExecuteCoroutine() {
    SceneManager& scenes = SceneManager::Get();
    if (!_scene.enable || scenes.FindLoaded(_scene.sceneName)) {
        co_return;
    }
    const SceneOperation load = scenes.LoadScene(_scene.sceneName, LoadSceneMode::Additive);
    if (!_scene.loadAsync) {
        co_return;
    }
    co_await load;
    // The scene is looked up after the wait, since it can be made active only once it is loaded.
    if (Scene* const scene = scenes.FindLoaded(_scene.sceneName); scene && _scene.setActive) {
        scenes.SetActiveScene(*scene);
    }
}

Routine LoadSceneJob::ExecuteCoroutine() {
    co_await _uiManager->LoadScene(SceneBuilder{_sceneName});
}

Routine UnloadSceneJob::ExecuteCoroutine() {
    co_await SceneManager::Get().UnloadScene(_sceneName);
}

Routine WaitForLoadingSceneJob::ExecuteCoroutine() {
    const Handle<LoadingLayer> layer = LoadingLayer::Find();
    // The handle is held by value, and the wait also ends when it is empty, so a start-up without
    // a loading layer passes straight through.
    co_await WaitWhile([layer] { return layer && !layer->completed; });
}

Routine StartUISceneInfoJob::ExecuteCoroutine() {
    if (!_info.uiName.empty()) {
        // The UI is requested before the scene and is not awaited; the job's end depends on the
        // scene load alone.
        _uiManager->Show(_info.uiName);
    }
    if (!_info.sceneName.empty()) {
        co_await _uiManager->LoadScene(SceneBuilder{_info.sceneName});
    }
}

void LoadBackgroundJob::Execute() {
    _uiManager->Show<BackgroundScreen>();
}

} // namespace plinkary
