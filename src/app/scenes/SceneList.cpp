/*
 * Gives the scene manager a name and a builder for each scene. The names of the content scenes
 * must match those in AddContentScenes, which sets how the UI manager enters them. Splash, Master
 * and Loading have no entry there.
 */
#include "app/scenes/SceneList.h"

#include "app/scenes/MasterScene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "matches/play/GameViewController.h"
#include "progression/story/StoryModeGameViewController.h"
#include "progression/timetrial/TimeTrialGameViewController.h"
#include "tools/qa/content/CategoryVerifierController.h"
#include "tools/qa/wordlist/TestingFunctionality.h"
#include "tools/qa/wordlist/WordListVerifyController.h"
#include "ui/scenes/MarkRef.h"
#include "ui/startup/LoadingLayer.h"

namespace plinkary {
namespace {

// The splash comes from a template found by name, so "SplashRoot" has to be known to Templates
// when the scene is built.
void BuildSplashScene(Scene& scene) {
    Templates::Get().Instantiate("SplashRoot", scene.Root()).AddComponent<MarkRef>();
}

// MarkRef goes on the node of the new layer, not on the scene's root.
void BuildLoadingScene(Scene& scene) {
    Instantiate<LoadingLayer>(scene.Root()).GetNode().AddComponent<MarkRef>();
}

} // namespace

void RegisterScenes() {
    SceneManager& scenes = SceneManager::Get();
    scenes.Register("Splash", BuildSplashScene);
    scenes.Register("Master", BuildMasterScene);
    scenes.Register("Loading", BuildLoadingScene);
    // For the three kinds of round the scene holds just a controller on its root; their interfaces
    // are registered as screens, such as "Game.CoreGameUI".
    scenes.Register("CoreGame", [](Scene& scene) { scene.Root().AddComponent<GameViewController>(); });
    scenes.Register("TimeTrialCoreGame",
                    [](Scene& scene) { scene.Root().AddComponent<TimeTrialGameViewController>(); });
    scenes.Register("StoryModeCoreGame",
                    [](Scene& scene) { scene.Root().AddComponent<StoryModeGameViewController>(); });
    scenes.Register("WordListVerify", [](Scene& scene) {
        // Both components share the root, and this one is already there when the controller is
        // added.
        scene.Root().AddComponent<TestingFunctionality>();
        scene.Root().AddComponent<WordListVerifyController>();
    });
    scenes.Register("CategoryVerifier", [](Scene& scene) { scene.Root().AddComponent<CategoryVerifierController>(); });
    // All that it shows are screens, which the UI manager opens with it.
    scenes.Register("Menu", [](Scene&) {});
}

} // namespace plinkary
