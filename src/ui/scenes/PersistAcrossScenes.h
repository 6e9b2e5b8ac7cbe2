#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

/// Keeps its node, or another, through scene changes. When a scene brings a second one of the same group, that goes.
class PersistAcrossScenes final : public Component {
public:
    explicit PersistAcrossScenes(std::string group = "objectgroup", Node* target = nullptr)
        : _group(std::move(group)), _target(target) {}

private:
    void Awake() override;

    std::string _group;
    Handle<Node> _target;
};

} // namespace plinkary
