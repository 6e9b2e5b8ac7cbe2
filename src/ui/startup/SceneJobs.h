#pragma once

#include "core/jobs/CoroutineJob.h"

#include <string>

namespace plinkary {

class UIManager;

/// One of the scenes that start-up loads beside scene 0.
struct BootstrapScene {
    std::string sceneName;
    bool enable = true;
    /// Whether start-up waits for the scene. Only then can it be made the active one.
    bool loadAsync = true;
    bool setActive = true;
};

/// Loads such a scene, unless it is loaded already.
class LoadBootstrapSceneJob final : public CoroutineJob {
public:
    explicit LoadBootstrapSceneJob(BootstrapScene scene) : _scene(std::move(scene)) {}

private:
    Routine ExecuteCoroutine() override;

    BootstrapScene _scene;
};

/// Changes the content scene through the UI manager.
class LoadSceneJob final : public CoroutineJob {
public:
    explicit LoadSceneJob(std::string sceneName) : _sceneName(std::move(sceneName)) {}

private:
    Routine ExecuteCoroutine() override;

    Inject<UIManager> _uiManager{this};
    std::string _sceneName;
};

class UnloadSceneJob final : public CoroutineJob {
public:
    explicit UnloadSceneJob(std::string sceneName) : _sceneName(std::move(sceneName)) {}

private:
    Routine ExecuteCoroutine() override;

    std::string _sceneName;
};

/// Waits until the loading layer, if there is one, has handed over to the first scene.
class WaitForLoadingSceneJob final : public CoroutineJob {
    Routine ExecuteCoroutine() override;
};

/// What a start-up configuration opens at its end. An empty name opens nothing.
struct StartUISceneInfo {
    std::string uiName{};
    std::string sceneName{};
};

class StartUISceneInfoJob final : public CoroutineJob {
public:
    explicit StartUISceneInfoJob(StartUISceneInfo info) : _info(std::move(info)) {}

private:
    Routine ExecuteCoroutine() override;

    Inject<UIManager> _uiManager{this};
    StartUISceneInfo _info;
};

/// Shows the ground on which all screens lie.
class LoadBackgroundJob final : public Job {
    void Execute() override;

    Inject<UIManager> _uiManager{this};
};

} // namespace plinkary
