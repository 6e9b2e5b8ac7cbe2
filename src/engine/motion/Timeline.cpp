/*
 * Turns a moment in time into the state of a tween or a whole sequence. Seek finds the pass and
 * the position within it, plays out the passes skipped on the way, renders, and then reports the
 * update and, at the end, the completion. A curve renders by handing eased progress to its
 * function, a sequence by seeking its steps with times counted from their places, so sequences can
 * nest. Life is checked again between these stages, because a callback may kill the timeline.
 */
#include "engine/motion/Timeline.h"

#include "foundation/Callback.h"

#include <algorithm>
#include <ranges>

namespace plinkary {
namespace {

// Thirty frames of a sixtieth must count as half a second, however the sum rounds.
constexpr Seconds tolerance{1e-6};
constexpr Seconds beforeStart{-1};

} // namespace

Timeline::Timeline(Lifetime owner) : _owner(std::move(owner)) {}

void Timeline::Seek(Seconds time) {
    // Must be worked out before `_time` is overwritten. A timeline that has not begun is not
    // rewound, since that would run its function and fix its start value too early.
    const bool wasInside = _started && _time + tolerance >= delay;
    _time = time;
    if (!IsAlive()) {
        return;
    }
    if (time + tolerance < delay) {
        if (wasInside) {
            _pass = 0;
            _complete = false;
            Rewind();
        }
        return;
    }

    const Seconds duration = PassDuration();
    // A pass without length counts as ended at once, which also keeps the division by `duration`
    // below away from zero.
    const bool atEnd = duration <= Seconds::zero() || (loops != Tween::endless && time + tolerance >= TotalDuration());
    if (atEnd && _complete) {
        return;
    }
    _complete = false;
    if (!std::exchange(_started, true)) {
        Notify(onStart);
    }

    const Seconds played = std::max(time - delay, Seconds::zero());
    // With passes of 1 s and three loops, 2.5 s is pass 2 at 0.5 s. At 3 s the division would give
    // a fourth pass, so the end is set as pass 2 at its full length.
    FinishPassesBefore(atEnd ? std::max(loops, 1) - 1 : static_cast<int>(played / duration));
    RenderPass(atEnd ? duration : played - duration * _pass);
    Notify(onUpdate);
    if (atEnd && !std::exchange(_complete, true)) {
        Notify(onComplete);
    }
}

void Timeline::Complete() {
    // Gives the endless timeline a finite end: in its third pass `_pass` is 2, so `loops` becomes
    // 3.
    if (loops == Tween::endless) {
        loops = _pass + 1;
    }
    Seek(TotalDuration());
}

void Timeline::Release() {
    onStart = onUpdate = onComplete = nullptr;
}

bool Timeline::IsAlive() const {
    return !_killed && _owner.IsAlive() && _target.IsAlive();
}

Seconds Timeline::TotalDuration() const {
    return delay + PassDuration() * std::max(loops, 1);
}

void Timeline::RenderPass(Seconds position) {
    if (IsAlive()) {
        const bool backwards = loopType == LoopType::Yoyo && _pass % 2 == 1;
        Render(backwards ? PassDuration() - position : position);
    }
}

// A long frame may span several passes; each is played out so that no callback inside it is lost.
void Timeline::FinishPassesBefore(int pass) {
    for (; _pass < pass && IsAlive(); ++_pass) {
        RenderPass(PassDuration());
        // Yoyo turns round where the pass ended, so only Restart goes back to the beginning.
        if (loopType == LoopType::Restart && IsAlive()) {
            Rewind();
        }
    }
    _pass = pass;
}

void Timeline::Notify(const std::function<void()>& callback) const {
    if (callback && IsAlive()) {
        Callback<>(_owner, callback)();
    }
}

CurveTimeline::CurveTimeline(Lifetime owner, Seconds duration, std::function<void(float)> apply)
    : Timeline(std::move(owner)), _duration(std::max(duration, Seconds::zero())), _apply(std::move(apply)) {}

void CurveTimeline::Release() {
    Timeline::Release();
    _apply = nullptr;
}

void CurveTimeline::Render(Seconds position) {
    // Reaching the end gives exactly 1, and a curve of zero length is never divided by.
    _apply(Eased(ease, position >= _duration ? 1.0f : static_cast<float>(position / _duration), overshoot));
}

void SequenceTimeline::Insert(Seconds at, std::shared_ptr<Timeline> timeline) {
    timeline->nested = true;
    _lastStart = at + timeline->delay;
    _duration = std::max(_duration, at + timeline->TotalDuration());
    // An upper bound places a step after those that begin at the same moment, so they run in the
    // order they were added.
    const auto place = std::ranges::upper_bound(_steps, _lastStart, {},
                                                [](const Step& step) { return step.at + step.timeline->delay; });
    _steps.insert(place, {at, std::move(timeline)});
}

void SequenceTimeline::InsertPause(Seconds at, Seconds length, std::function<void()> onEnd) {
    // The callback is the completion of an empty curve, so it runs again in later passes of a
    // looping sequence.
    auto pause = std::make_shared<CurveTimeline>(GetOwner(), length, [](float) {});
    pause->onComplete = std::move(onEnd);
    Insert(at, std::move(pause));
}

void SequenceTimeline::Release() {
    Timeline::Release();
    for (const Step& step : std::exchange(_steps, {})) {
        step.timeline->Kill();
        step.timeline->Release();
    }
}

void SequenceTimeline::Render(Seconds position) {
    // A copy, because a callback in a step may add steps or release the sequence during the walk.
    auto steps = _steps;
    // Going back, later steps are undone first, so that where two steps change one value the
    // earlier step has the last word.
    if (position < std::exchange(_position, position)) {
        std::ranges::reverse(steps);
    }
    for (const Step& step : steps) {
        if (IsAlive()) {
            step.timeline->Seek(position - step.at);
        }
    }
}

void SequenceTimeline::Rewind() {
    _position = Seconds::zero();
    for (const Step& step : std::views::reverse(_steps)) {
        step.timeline->Seek(beforeStart);
    }
}

} // namespace plinkary
