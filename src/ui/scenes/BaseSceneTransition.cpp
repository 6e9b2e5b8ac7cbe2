/*
 * Swaps content scenes by running the manager's load and unload routines, side by side or one
 * after the other. `LoadingCover` wraps the parallel swap: it shows a cover, waits until that is
 * fully in, changes the scenes and then has the cover leave.
 */
#include "ui/scenes/BaseSceneTransition.h"

#include "ui/manager/UIManager.h"
#include "ui/screens/BaseCover.h"

namespace plinkary {

namespace {

constexpr int coverSortingOrder = 100;

} // namespace

Routine BaseSceneTransition::Transition(UIManager* ui, std::optional<SceneBuilder> preScene, SceneBuilder nextScene) {
    return Parallel(ui, std::move(preScene), std::move(nextScene));
}

Routine BaseSceneTransition::Parallel(UIManager* ui, std::optional<SceneBuilder> preScene, SceneBuilder nextScene) {
    // Both are started before the first wait, so neither holds up the other's start.
    const RoutineHandle load = ui->FuncLoadScene(nextScene);
    const RoutineHandle unload = ui->FuncUnLoadScene(preScene);
    co_await load;
    co_await unload;
}

Routine BaseSceneTransition::Sequeue(UIManager* ui, std::optional<SceneBuilder> preScene, SceneBuilder nextScene) {
    co_await ui->FuncLoadScene(nextScene);
    co_await ui->FuncUnLoadScene(preScene);
}

Routine LoadingCover::Transition(UIManager* ui, std::optional<SceneBuilder> preScene, SceneBuilder nextScene) {
    // The same object can serve several changes, so the last one's result must not let this one
    // through early.
    _isCoverFinishShow = false;
    const auto goOn = [this] { _isCoverFinishShow = true; };
    const UIBuilderPtr builder = ui->Show(_cover, CoverEvent{.OnFinishShow = {ui, goOn}});
    builder->SetLayer({.sortingOrder = coverSortingOrder});
    // A cover that is lost on the way must not hold up the change.
    builder->AddEventOnHide({ui, goOn});

    co_await WaitUntil([this] { return _isCoverFinishShow; });
    co_await Parallel(ui, preScene, nextScene);
    // If the cover is gone by now, the transition ends without a wait.
    if (auto* const cover = dynamic_cast<BaseCover*>(ui->FindUI(builder))) {
        cover->HideAnim();
        co_await builder->WaitComplete();
    }
}

} // namespace plinkary
