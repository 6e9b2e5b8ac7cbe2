#pragma once

#include "ui/scenes/SceneBuilder.h"

#include <optional>

namespace plinkary {

class UIManager;

/// A way to go from one content scene to the next. By default both change at once, in plain view.
class BaseSceneTransition {
public:
    virtual ~BaseSceneTransition() = default;

    virtual Routine Transition(UIManager* ui, std::optional<SceneBuilder> preScene, SceneBuilder nextScene);

    static Routine Parallel(UIManager* ui, std::optional<SceneBuilder> preScene, SceneBuilder nextScene);
    /// Unloads only when the load has ended.
    static Routine Sequeue(UIManager* ui, std::optional<SceneBuilder> preScene, SceneBuilder nextScene);
};

/// Changes the scene behind a `BaseCover`, whose name must be among the UIs that survive scene changes.
class LoadingCover final : public BaseSceneTransition {
public:
    explicit LoadingCover(std::string cover) : _cover(std::move(cover)) {}

    Routine Transition(UIManager* ui, std::optional<SceneBuilder> preScene, SceneBuilder nextScene) override;

private:
    std::string _cover;
    bool _isCoverFinishShow = false;
};

} // namespace plinkary
