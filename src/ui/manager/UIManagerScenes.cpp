/*
 * Replaces the current content scene, one change at a time. LoadScene waits its turn, updates the
 * scene list and hands over to RunSceneChange, which awaits the transition chosen for the two
 * scenes. FuncLoadScene and FuncUnLoadScene return handles that can be awaited, and put signals
 * around the scene manager's work.
 */
#include "ui/manager/UIData.h"
#include "ui/manager/UIManager.h"
#include "ui/scenes/BaseSceneTransition.h"

namespace plinkary {

SceneBuilder UIManager::LoadScene(std::string name) {
    SceneBuilder scene{std::move(name)};
    StartCoroutine(LoadScene(scene));
    return scene;
}

Routine UIManager::LoadScene(SceneBuilder scene) {
    // No wait lies between this check and setting the flag, so of several waiting requests the
    // first to resume closes the way for the rest.
    co_await WaitWhile([this] { return _changingScene; });
    std::optional<SceneBuilder> exitScene;
    // The new scene takes the last place: with [A, B], loading C leaves [A, C] and B becomes the
    // exit scene.
    if (!scenes.empty()) {
        exitScene = scenes.back();
        scenes.pop_back();
    }
    scenes.push_back(scene);

    // A routine of its own, because the change may well destroy whoever awaits it.
    _changingScene = true;
    co_await StartCoroutine(RunSceneChange(exitScene, scene));
}

Routine UIManager::RunSceneChange(std::optional<SceneBuilder> exitScene, SceneBuilder scene) {
    co_await StartCoroutine(FindSceneTransition(exitScene, scene).Transition(this, exitScene, scene));
    _changingScene = false;
}

BaseSceneTransition& UIManager::FindSceneTransition(const std::optional<SceneBuilder>& exitScene,
                                                    const SceneBuilder& enterScene) const {
    // The order of the entries decides, not exit before enter. Going from A to B with B listed
    // first, B's Enter wins over A's Exit; only within one entry does Exit come first.
    for (const SceneData& data : UiData->sceneDatas) {
        if (exitScene && data.Name == exitScene->Name && data.Exit) {
            return *data.Exit;
        }
        if (data.Name == enterScene.Name && data.Enter) {
            return *data.Enter;
        }
    }
    return *UiData->defaultSceneTransition;
}

bool UIManager::ValidateChangeScene(std::string_view name) const {
    return std::ranges::find(UiData->listCommonUI, name) != UiData->listCommonUI.end();
}

RoutineHandle UIManager::FuncLoadScene(const SceneBuilder& scene) {
    return StartCoroutine(RunLoad(scene));
}

RoutineHandle UIManager::FuncUnLoadScene(const std::optional<SceneBuilder>& scene) {
    return StartCoroutine(RunUnload(scene));
}

Routine UIManager::RunLoad(SceneBuilder scene) {
    OnStartLoadScene.Emit(scene);
    co_await SceneManager::Get().LoadScene(scene.Name, scene.Mode);
    OnFinishLoadScene.Emit(scene);
}

Routine UIManager::RunUnload(std::optional<SceneBuilder> scene) {
    OnStartUnLoadScene.Emit(scene);
    // Without a scene both signals still fire, so listeners get a matching pair.
    if (scene) {
        co_await SceneManager::Get().UnloadScene(scene->Name);
    }
    OnFinishUnLoadScene.Emit(scene);
}

} // namespace plinkary
