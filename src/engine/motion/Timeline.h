#pragma once

#include "engine/motion/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace plinkary {

/// What stands behind a `Tween` handle: a stretch of time, with its delay and loops, that can be set to any moment.
class Timeline {
public:
    explicit Timeline(Lifetime owner);
    virtual ~Timeline() = default;

    /// Moves to `time`, counted from the start of the delay.
    void Seek(Seconds time);
    void Advance(Seconds elapsed) { Seek(_time + elapsed); }
    /// Jumps to the end; an endless timeline ends with its current pass.
    void Complete();
    void Kill() { _killed = true; }
    /// Drops the callbacks, which may hold handles to this very timeline.
    virtual void Release();

    void SetTarget(const Owner* target) { _target = target; }
    bool Targets(const Owner* target) const { return _target == Lifetime(target); }

    /// False once killed, or once the owner or the target is gone.
    bool IsAlive() const;
    bool IsComplete() const { return _complete; }
    /// Delay and loops included.
    Seconds TotalDuration() const;

    Seconds delay{};
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = defaultOvershoot;
    bool unscaled = false;
    bool paused = false;
    /// A nested timeline is moved by its sequence instead of by the frame clock.
    bool nested = false;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

protected:
    const Lifetime& GetOwner() const { return _owner; }

private:
    virtual Seconds PassDuration() const = 0;
    /// Shows the moment `position` of one pass.
    virtual void Render(Seconds position) = 0;
    /// Goes back to before the pass.
    virtual void Rewind() = 0;

    void RenderPass(Seconds position);
    void FinishPassesBefore(int pass);
    void Notify(const std::function<void()>& callback) const;

    Lifetime _owner;
    Lifetime _target = Lifetime::Forever();
    Seconds _time{};
    int _pass = 0;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
};

/// Hands its eased progress to a function.
class CurveTimeline final : public Timeline {
public:
    CurveTimeline(Lifetime owner, Seconds duration, std::function<void(float)> apply);
    void Release() override;

private:
    Seconds PassDuration() const override { return _duration; }
    void Render(Seconds position) override;
    void Rewind() override { _apply(0); }

    Seconds _duration;
    std::function<void(float)> _apply;
};

/// Plays other timelines, each from its own moment.
class SequenceTimeline final : public Timeline {
public:
    using Timeline::Timeline;

    void Insert(Seconds at, std::shared_ptr<Timeline> timeline);
    /// A step that moves nothing and calls `onEnd`, if given, when it is over.
    void InsertPause(Seconds at, Seconds length, std::function<void()> onEnd);
    void Release() override;

    Seconds PassDuration() const override { return _duration; }
    /// Where the step added last begins to move, which is where a joined step starts.
    Seconds LastStart() const { return _lastStart; }

private:
    struct Step {
        Seconds at;
        std::shared_ptr<Timeline> timeline;
    };

    void Render(Seconds position) override;
    void Rewind() override;

    std::vector<Step> _steps; ///< By the moment at which they begin to move.
    Seconds _duration{};
    Seconds _lastStart{};
    Seconds _position{};
};

} // namespace plinkary
