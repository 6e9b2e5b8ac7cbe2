/*
 * Runs the timelines behind the tween handles and passes the handles' calls on to them. The
 * constructor registers a timeline with one process-wide player, whose shared pointer keeps it
 * running when no handle is left. On the engine's animate signal the player advances its timelines
 * and retires those that are complete or dead. Adding a tween to a sequence marks its timeline as
 * nested, and from then on the sequence moves it instead of the player.
 */
#include "engine/motion/Tween.h"

#include "engine/Engine.h"
#include "engine/motion/Timeline.h"

namespace plinkary {
namespace {

// By value: a completion callback may overwrite the handle that is being killed.
void Stop(std::shared_ptr<Timeline> timeline, bool complete) {
    // Completing has to come first, because a killed timeline ignores Seek.
    if (complete) {
        timeline->Complete();
    }
    timeline->Kill();
}

/// Moves every running tween on by the frame's time.
class TweenPlayer final : public Owner {
public:
    TweenPlayer() { Engine::Get().onAnimate.Connect(this, &TweenPlayer::Step); }

    ~TweenPlayer() override {
        for (const auto& timeline : _timelines) {
            Retire(*timeline);
        }
    }

    void Add(std::shared_ptr<Timeline> timeline) { _timelines.push_back(std::move(timeline)); }

    void KillAll(const Owner* target, bool complete) {
        for (const auto& timeline : Snapshot()) {
            if (!timeline->nested && timeline->Targets(target)) {
                Stop(timeline, complete);
            }
        }
    }

private:
    // Killing alone is not enough: a callback that captured a handle to its own tween would form a
    // cycle of shared pointers and keep the timeline in memory.
    static void Retire(Timeline& timeline) {
        timeline.Kill();
        timeline.Release();
    }

    // Callbacks start and kill tweens while the list is being walked.
    std::vector<std::shared_ptr<Timeline>> Snapshot() const { return _timelines; }

    void Step() {
        // A nested timeline must leave the list before the walk. Once complete it would otherwise
        // be retired here and lose its function, though a looping sequence still needs it.
        std::erase_if(_timelines, [](const auto& timeline) { return timeline->nested; });
        // A tween started by a callback during the walk is not in the snapshot and first moves on
        // the next frame.
        for (const auto& timeline : Snapshot()) {
            Advance(*timeline);
            if (timeline->IsComplete() || !timeline->IsAlive()) {
                Retire(*timeline);
                std::erase(_timelines, timeline);
            }
        }
    }

    static void Advance(Timeline& timeline) {
        // An exception ends only the tween that threw it; the others still get their step in this
        // frame.
        try {
            if (!timeline.paused && !timeline.nested) {
                timeline.Advance(timeline.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
            }
        } catch (...) {
            Log::CurrentException();
            timeline.Kill();
        }
    }

    std::vector<std::shared_ptr<Timeline>> _timelines;
};

} // namespace

Tween::Tween(std::shared_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {
    ProcessWide<TweenPlayer>().Add(_timeline);
}

Tween Tween::Run(const Owner* owner, Seconds duration, std::function<void(float)> apply) {
    return Tween(std::make_shared<CurveTimeline>(owner, duration, std::move(apply)));
}

void Tween::KillAll(const Owner* target, bool complete) {
    ProcessWide<TweenPlayer>().KillAll(target, complete);
}

// The setters pass through here, so on an empty, finished or killed handle they change nothing. A
// completion callback set after the end is dropped, not called.
template <class Change>
Tween Tween::With(Change change) const {
    if (IsActive()) {
        change(*_timeline);
    }
    return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return With([&](Timeline& timeline) {
        timeline.ease = ease;
        timeline.overshoot = overshoot;
    });
}

Tween Tween::SetDelay(Seconds delay) const {
    // Never negative: rewinding a sequence seeks its steps to a time below zero and relies on that
    // lying before the delay.
    return With([&](Timeline& timeline) { timeline.delay = std::max(delay, Seconds::zero()); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](Timeline& timeline) {
        timeline.loops = count;
        timeline.loopType = type;
    });
}

Tween Tween::SetUnscaled() const {
    return With([](Timeline& timeline) { timeline.unscaled = true; });
}

Tween Tween::SetTarget(const Owner* target) const {
    return With([&](Timeline& timeline) { timeline.SetTarget(target); });
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return With([&](Timeline& timeline) { timeline.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return With([&](Timeline& timeline) { timeline.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](Timeline& timeline) { timeline.onComplete = std::move(callback); });
}

void Tween::Pause() const {
    // Only the player looks at this flag, so it does not hold back a tween that is already inside
    // a sequence.
    With([](Timeline& timeline) { timeline.paused = true; });
}

void Tween::Play() const {
    With([](Timeline& timeline) { timeline.paused = false; });
}

void Tween::Kill(bool complete) const {
    if (_timeline) {
        Stop(_timeline, complete);
    }
}

bool Tween::IsActive() const {
    return _timeline && _timeline->IsAlive() && !_timeline->IsComplete();
}

bool Tween::IsPlaying() const {
    return IsActive() && !_timeline->paused;
}

Wait Tween::operator co_await() const {
    // The condition holds its own copy of the handle, so a temporary tween can be awaited. A
    // paused tween keeps the routine waiting.
    return WaitWhile([tween = *this] { return tween.IsActive(); });
}

// An empty sequence has no length and completes on the player's next step, after which it takes no
// more tweens. Fill it right after making it.
Sequence::Sequence(const Owner* owner) : Tween(std::make_shared<SequenceTimeline>(owner)) {}

Sequence Sequence::Append(const Tween& tween) const {
    // Duration is the latest end of any step, not the end of the last one added. After a 2 s tween
    // with a 0.5 s tween joined to it, the next one starts at 2 s.
    return Insert(Duration(), tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return IsActive() ? Insert(Steps().LastStart(), tween) : *this;
}

Sequence Sequence::Insert(Seconds at, const Tween& tween) const {
    // An inactive tween is left out altogether and adds no time to the sequence.
    if (IsActive() && tween.IsActive()) {
        Steps().Insert(at, tween._timeline);
    }
    return *this;
}

Sequence Sequence::AppendInterval(Seconds interval) const {
    if (IsActive()) {
        Steps().InsertPause(Duration(), interval, nullptr);
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    return InsertCallback(Duration(), std::move(callback));
}

Sequence Sequence::InsertCallback(Seconds at, std::function<void()> callback) const {
    if (IsActive()) {
        Steps().InsertPause(at, Seconds::zero(), std::move(callback));
    }
    return *this;
}

Seconds Sequence::Duration() const {
    return _timeline ? Steps().PassDuration() : Seconds::zero();
}

SequenceTimeline& Sequence::Steps() const {
    // The cast holds because the only constructor that sets a timeline makes a SequenceTimeline. A
    // default-made Sequence has none, so callers check for that first.
    return static_cast<SequenceTimeline&>(*_timeline);
}

} // namespace plinkary
