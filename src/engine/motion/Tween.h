#pragma once

#include "engine/motion/Ease.h"
#include "engine/routines/Routine.h"
#include "foundation/Owner.h"
#include "foundation/math/Color.h"
#include "foundation/math/Vector.h"
#include "foundation/time/Seconds.h"

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plinkary {

class Component;
class Node;
class SequenceTimeline;
class Timeline;

enum class LoopType { Restart, Yoyo };

/// The node that a tween moves, given as the node, a component on it, or a `Child` or handle of either.
struct TweenNode {
    TweenNode(Node& node) : node(node) {}
    TweenNode(const Component& component);
    template <class T>
    TweenNode(const Handle<T>& handle) : TweenNode(*handle) {}

    Node& node;
};

/// A handle to a change over time. It starts by itself on the frame clock, and ends with its owner or its target.
/// Dropping the handle leaves it running; an empty or finished handle ignores every call. Routines can `co_await` it.
///
/// The functions given to a tween run only while its owner lives, so they may capture that owner.
class Tween {
public:
    static constexpr int endless = -1;

    Tween() = default;

    /// Calls `apply` each frame with the eased progress, from 0 to 1.
    static Tween Run(const Owner* owner, Seconds duration, std::function<void(float)> apply);

    /// Calls `apply` each frame with a number, `Vector2` or `Color` on its way between two values.
    template <class T, class Apply>
    static Tween Value(const Owner* owner, T from, std::type_identity_t<T> to, Seconds duration, Apply apply) {
        return Run(owner, duration, [=](float progress) mutable { apply(Between(from, to, progress)); });
    }

    /// The same from wherever `read` finds the value when the tween begins, after its delay.
    template <class Read, class Apply, class T = std::decay_t<std::invoke_result_t<Read>>>
    static Tween To(const Owner* owner, Read read, Apply apply, std::type_identity_t<T> to, Seconds duration) {
        return Run(owner, duration, [=, from = std::optional<T>()](float progress) mutable {
            if (!from) {
                from = read();
            }
            apply(Between(*from, to, progress));
        });
    }

    // Each of these goes from the node's state when it begins, and has the node as its target.
    static Tween Fade(const Owner* owner, TweenNode target, float alpha, Seconds duration);
    static Tween Move(const Owner* owner, TweenNode target, Vector2 localPosition, Seconds duration);
    /// Several of these on one node add up.
    static Tween MoveBy(const Owner* owner, TweenNode target, Vector2 offset, Seconds duration);
    static Tween MoveWorld(const Owner* owner, TweenNode target, Vector2 worldPosition, Seconds duration);
    /// Along a smooth curve through the points.
    static Tween Path(const Owner* owner, TweenNode target, std::vector<Vector2> worldPoints, Seconds duration);
    static Tween Scale(const Owner* owner, TweenNode target, Vector2 scale, Seconds duration);
    static Tween Scale(const Owner* owner, TweenNode target, float scale, Seconds duration);
    /// 720 degrees make two full turns.
    static Tween Rotate(const Owner* owner, TweenNode target, float degrees, Seconds duration);
    static Tween Tint(const Owner* owner, TweenNode target, Color color, Seconds duration,
                      const std::string& property = "color");
    /// The fill of a picture, or the value of a progress bar or slider.
    static Tween Fill(const Owner* owner, TweenNode target, float amount, Seconds duration);
    /// Any number of the template, such as "height" or "value".
    static Tween Property(const Owner* owner, TweenNode target, const std::string& property, float value,
                          Seconds duration);
    /// Swings about the present scale and comes to rest on it. `vibrato` is swings per second; `elasticity`, from 0 to
    /// 1, is how far they go the other way.
    static Tween PunchScale(const Owner* owner, TweenNode target, float punch, Seconds duration, int vibrato = 10,
                            float elasticity = 1);
    static Tween Shake(const Owner* owner, TweenNode target, Vector2 strength, Seconds duration, int vibrato = 10);

    /// Kills the tweens of one target, except those inside a sequence.
    static void KillAll(TweenNode target, bool complete = false);
    static void KillAll(const Owner* target, bool complete = false);

    /// `Ease::OutQuad` unless set. Has no effect on a sequence.
    Tween SetEase(Ease ease, float overshoot = defaultOvershoot) const;
    Tween SetDelay(Seconds delay) const;
    /// `count` passes in all, or `endless`. With `Yoyo` every second pass runs backwards.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the engine's time scale.
    Tween SetUnscaled() const;
    /// What `KillAll` finds this tween by. The tween also ends with it.
    Tween SetTarget(const Owner* target) const;

    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    void Pause() const;
    void Play() const;
    /// With `complete` it first jumps to its end, running the callbacks on the way; an endless tween ends its pass.
    void Kill(bool complete = false) const;

    /// Neither finished nor killed.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;

    /// Waits until the tween has finished or been killed.
    Wait operator co_await() const;

protected:
    explicit Tween(std::shared_ptr<Timeline> timeline);

private:
    friend class Sequence;

    template <class T>
    static T Between(const T& from, const T& to, float progress) {
        if (progress == 1) {
            return to;
        }
        if constexpr (std::is_integral_v<T>) {
            return from + static_cast<T>(std::llround(static_cast<double>(to - from) * progress));
        } else if constexpr (std::is_floating_point_v<T>) {
            return from + (to - from) * progress;
        } else {
            return Lerp(from, to, progress);
        }
    }

    template <class Change>
    Tween With(Change change) const;

    std::shared_ptr<Timeline> _timeline;
};

/// Tweens, pauses and callbacks on one timeline. Set a tween's delay and loops before adding it; from then on it
/// belongs to the sequence. An endless tween inside a sequence runs for as long as the sequence does.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Owner* owner);

    /// Starts when everything added so far has ended.
    Sequence Append(const Tween& tween) const;
    /// Starts with the step added just before it.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(Seconds at, const Tween& tween) const;
    Sequence AppendInterval(Seconds interval) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(Seconds at, std::function<void()> callback) const;

    /// The length of one pass.
    Seconds Duration() const;

private:
    SequenceTimeline& Steps() const;
};

} // namespace plinkary
