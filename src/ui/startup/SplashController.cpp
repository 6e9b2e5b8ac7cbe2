/*
 * Requests an additive load of its scene on Start, unless that scene is loaded already, and logs
 * the time since start-up at each stage.
 */
#include "ui/startup/SplashController.h"

#include "engine/scene/SceneManager.h"

namespace plinkary {
namespace {

void LogStage(std::string_view stage) {
    Log::Info("[Job] <color=#2e9947> SplashController {} -----> {:g} s</color>", stage,
              Time::RealtimeSinceStartup().count());
}

} // namespace

void SplashController::Awake() {
    LogStage("Awake");
}

void SplashController::Start() {
    LogStage("Start");
    if (!SceneManager::Get().FindLoaded(_sceneName)) {
        SceneManager::Get().LoadScene(_sceneName, LoadSceneMode::Additive);
        // Marks that the load has been requested; nothing here waits for it to end.
        LogStage("Finish");
    }
}

} // namespace plinkary
