/*
 * Builds the ready-made node tweens on top of Tween::To and Tween::Run. Tweens towards a fixed
 * value read their start when they first run and then write absolute values, so two of them on one
 * property overwrite each other. Those built on Displace add only the change since their last step
 * and can share a property with others. The node is also set as the target, so KillAll finds the
 * tween, and the tween stops once the node is gone.
 */
#include "engine/motion/Tween.h"

#include "engine/scene/Component.h"

#include <numbers>

namespace plinkary {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

template <class T>
Tween Change(const Owner* owner, Node& node, T (Node::*get)() const, void (Node::*set)(T), T to, Seconds duration) {
    return Tween::To(owner, std::bind_front(get, &node), std::bind_front(set, &node), to, duration).SetTarget(&node);
}

template <class T>
Tween ChangeProperty(const Owner* owner, Node& node, const std::string& property, T to, Seconds duration) {
    // The name is captured by value because these functions run on later frames, when the caller's
    // string may be gone.
    const auto read = [&node, property] { return node.Get<T>(property.c_str()); };
    const auto apply = [&node, property](T value) { node.Set(property.c_str(), value); };
    return Tween::To(owner, read, apply, to, duration).SetTarget(&node);
}

/// Adds `offsetAt(progress)` to a value step by step, so that it blends with whatever else changes that value.
Tween Displace(const Owner* owner, Node& node, Vector2 (Node::*get)() const, void (Node::*set)(Vector2),
               Seconds duration, std::function<Vector2(float)> offsetAt) {
    // `applied` is the offset that the value already contains. With offsets of 4 and then 10, the
    // second step takes out 4 and puts in 10, so a move of 3 made elsewhere in between survives.
    const auto apply = [=, &node, applied = Vector2{0, 0}](float progress) mutable {
        const Vector2 offset = offsetAt(progress);
        (node.*set)((node.*get)() - std::exchange(applied, offset) + offset);
    };
    return Tween::Run(owner, duration, apply).SetTarget(&node);
}

/// Swings between 1 and -1 and dies away to 0.
float Swing(float progress, float halfSwings) {
    // With 2 half swings this gives 0.75 at a quarter of the way and -0.25 at three quarters. The
    // last factor makes the end exactly 0, however the sine rounds.
    return std::sin(progress * halfSwings * pi) * (1 - progress);
}

float HalfSwings(int vibrato, Seconds duration) {
    // At 10 per second, half a second gives 5 half swings. A tenth of a second would give 1, which
    // is raised to 2 so that a short swing still goes both ways.
    return std::max(2.0f, std::round(static_cast<float>(vibrato * duration.count())));
}

/// The point at `progress` of a smooth curve through all the points.
Vector2 PointOnPath(const std::vector<Vector2>& points, float progress) {
    // Needs at least one point, or `last` would be -1 and the clamp in `at` would get crossed
    // bounds. Path meets this by putting the node's own position first.
    const int last = static_cast<int>(points.size()) - 1;
    // With four points and a progress of 0.5, `scaled` is 1.5, which is halfway from the second
    // point to the third. The clamp keeps an overshooting ease on the curve.
    const float scaled = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(last);
    const int segment = static_cast<int>(scaled);
    const float t = scaled - static_cast<float>(segment);
    const auto at = [&](int offset) { return points[static_cast<std::size_t>(std::clamp(segment + offset, 0, last))]; };

    // A Catmull-Rom spline.
    const Vector2 cubic = (at(0) - at(1)) * 3 + at(2) - at(-1);
    const Vector2 square = at(-1) * 2 - at(0) * 5 + at(1) * 4 - at(2);
    // At t = 0 this is at(0). At t = 1 the bracket comes to twice at(1) - at(0), so the result is
    // at(1) and neighbouring segments meet.
    return at(0) + ((cubic * t + square) * t + at(1) - at(-1)) * (t / 2);
}

} // namespace

TweenNode::TweenNode(const Component& component) : node(component.GetNode()) {}

Tween Tween::Fade(const Owner* owner, TweenNode target, float alpha, Seconds duration) {
    return Change(owner, target.node, &Node::Alpha, &Node::SetAlpha, alpha, duration);
}

Tween Tween::Move(const Owner* owner, TweenNode target, Vector2 localPosition, Seconds duration) {
    return Change(owner, target.node, &Node::LocalPosition, &Node::SetLocalPosition, localPosition, duration);
}

Tween Tween::MoveBy(const Owner* owner, TweenNode target, Vector2 offset, Seconds duration) {
    // A restarted pass first takes the offset out again, so three loops by 10 end 10 away, not 30.
    return Displace(owner, target.node, &Node::LocalPosition, &Node::SetLocalPosition, duration,
                    [offset](float progress) { return offset * progress; });
}

Tween Tween::MoveWorld(const Owner* owner, TweenNode target, Vector2 worldPosition, Seconds duration) {
    return Change(owner, target.node, &Node::WorldPosition, &Node::SetWorldPosition, worldPosition, duration);
}

Tween Tween::Path(const Owner* owner, TweenNode target, std::vector<Vector2> worldPoints, Seconds duration) {
    const auto apply = [&node = target.node, points = std::move(worldPoints), begun = false](float progress) mutable {
        // The start is taken on the first call, after any delay, and stays the first point in
        // later passes.
        if (!std::exchange(begun, true)) {
            points.insert(points.begin(), node.WorldPosition());
        }
        node.SetWorldPosition(PointOnPath(points, progress));
    };
    return Run(owner, duration, apply).SetTarget(&target.node);
}

Tween Tween::Scale(const Owner* owner, TweenNode target, Vector2 scale, Seconds duration) {
    return Change<Vector2>(owner, target.node, &Node::Scale, &Node::SetScale, scale, duration);
}

Tween Tween::Scale(const Owner* owner, TweenNode target, float scale, Seconds duration) {
    return Scale(owner, target, Vector2{scale, scale}, duration);
}

Tween Tween::Rotate(const Owner* owner, TweenNode target, float degrees, Seconds duration) {
    // The end is an absolute angle: from 90 to 720 the node turns by 630 degrees.
    return Change(owner, target.node, &Node::Rotation, &Node::SetRotation, degrees, duration);
}

Tween Tween::Tint(const Owner* owner, TweenNode target, Color color, Seconds duration, const std::string& property) {
    return ChangeProperty(owner, target.node, property, color, duration);
}

Tween Tween::Fill(const Owner* owner, TweenNode target, float amount, Seconds duration) {
    return Property(owner, target, target.node.Has("fill") ? "fill" : "value", amount, duration);
}

Tween Tween::Property(const Owner* owner, TweenNode target, const std::string& property, float value,
                      Seconds duration) {
    return ChangeProperty(owner, target.node, property, value, duration);
}

Tween Tween::PunchScale(const Owner* owner, TweenNode target, float punch, Seconds duration, int vibrato,
                        float elasticity) {
    // Elasticity scales only the negative swings. With a punch of 0.2, an elasticity of 0.5 and 2
    // half swings, the scale is 0.15 up at a quarter of the way and 0.025 down at three quarters.
    const auto offsetAt = [=, halfSwings = HalfSwings(vibrato, duration)](float progress) {
        const float swing = Swing(progress, halfSwings);
        return Vector2{punch, punch} * (swing < 0 ? swing * elasticity : swing);
    };
    // Swing already dies away over plain progress; the default ease would crowd the swings towards
    // the start.
    return Displace(owner, target.node, &Node::Scale, &Node::SetScale, duration, offsetAt).SetEase(Ease::Linear);
}

Tween Tween::Shake(const Owner* owner, TweenNode target, Vector2 strength, Seconds duration, int vibrato) {
    // The axes swing out of step, so that the node does not just slide along a diagonal.
    const auto offsetAt = [=, halfSwings = HalfSwings(vibrato, duration)](float progress) {
        return Vector2{strength.x * Swing(progress, halfSwings), strength.y * Swing(progress, halfSwings + 1)};
    };
    return Displace(owner, target.node, &Node::LocalPosition, &Node::SetLocalPosition, duration, offsetAt)
        .SetEase(Ease::Linear);
}

void Tween::KillAll(TweenNode target, bool complete) {
    KillAll(&target.node, complete);
}

} // namespace plinkary
