#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

/// Brings up a scene beside its own as early as can be.
class SplashController final : public Component {
public:
    explicit SplashController(std::string sceneName) : _sceneName(std::move(sceneName)) {}

private:
    void Awake() override;
    void Start() override;

    std::string _sceneName;
};

} // namespace plinkary
