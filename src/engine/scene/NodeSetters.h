#pragma once

#include "engine/scene/Node.h"

// Each of these replaces one axis or channel and keeps the others.
namespace plinkary {

inline void SetLocalPositionX(Node& node, float x) {
    node.SetLocalPosition({x, node.LocalPosition().y});
}

inline void SetLocalPositionY(Node& node, float y) {
    node.SetLocalPosition({node.LocalPosition().x, y});
}

inline void SetPositionX(Node& node, float x) {
    node.SetWorldPosition({x, node.WorldPosition().y});
}

inline void SetPositionY(Node& node, float y) {
    node.SetWorldPosition({node.WorldPosition().x, y});
}

inline void SetLocalScaleX(Node& node, float x) {
    node.SetScale({x, node.Scale().y});
}

inline void SetLocalScaleY(Node& node, float y) {
    node.SetScale({node.Scale().x, y});
}

/// `SetColorChannel(node, &Color::a, 0.5f)`, for an item with a `color`.
inline void SetColorChannel(Node& node, float Color::* channel, float value) {
    auto color = node.Get<Color>("color");
    color.*channel = value;
    node.Set("color", color);
}

} // namespace plinkary
