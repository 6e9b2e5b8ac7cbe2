#pragma once

#include "engine/scene/SceneManager.h"

#include <string>

namespace plinkary {

/// A request for a content scene, which is loaded beside the master scene.
struct SceneBuilder {
    std::string Name;
    LoadSceneMode Mode = LoadSceneMode::Additive;

    SceneBuilder& SetMode(LoadSceneMode mode) {
        Mode = mode;
        return *this;
    }
};

} // namespace plinkary
