/*
 * Runs started routines, each as a RoutineTask that keeps a stack of coroutine frames with the
 * root at the front and the innermost at the back. Advance resumes the back frame; while that
 * runs, its awaits call Nest or WaitFor, which tell the loop to go deeper or to pause.
 * Scheduler::Run then offers every task a chance to go on in each phase.
 */
#include "engine/routines/Scheduler.h"

#include "engine/Engine.h"

namespace plinkary {

namespace {

/// Thirty frames of 1/60 s must count as half a second, whatever the rounding.
constexpr Seconds clockTolerance{1e-9};

} // namespace

RoutineTask::RoutineTask(Lifetime owner, Routine routine) : _owner(std::move(owner)), _root(std::move(routine)) {
    if (!_root.await_ready()) {
        Nest(_root._frame);
    }
}

void RoutineTask::Nest(Routine::Frame frame) {
    frame.promise().task = this;
    _frames.push_back(frame);
}

void RoutineTask::WaitFor(const Wait& wait) {
    _wait = wait;
    _waiting = true;
    _deadline = wait._clock ? wait._clock() + wait._duration - clockTolerance : Seconds();
    // An update wait made in frame 7 is due in frame 8 at the earliest, even for a duration of
    // zero. An end-of-frame wait is due in frame 7 itself, or in 8 if the end of 7 has begun.
    _firstFrame =
        wait._phase == FramePhase::Update ? Time::FrameCount() + 1 : Engine::Get().GetScheduler().NextFrameToEnd();
}

bool RoutineTask::IsRunning() const {
    return !_stopped && _owner.IsAlive() && !_frames.empty() && _frames.front().promise().self.IsAlive();
}

void RoutineTask::Advance() {
    // While this is set, Stop only marks the task, since a coroutine's frame must not be destroyed
    // while it runs.
    _advancing = true;
    _waiting = false;
    while (IsRunning() && !_waiting) {
        DropOrphanedFrames();
        const Routine::Frame frame = _frames.back();
        frame.resume();
        // A frame that threw is done too. Its parent is resumed next and rethrows the exception in
        // await_resume.
        if (frame.done()) {
            _frames.pop_back();
        }
    }
    _advancing = false;

    if (_frames.empty()) {
        try {
            // Nothing awaits the root, so its exception is fetched here to be logged.
            _root.await_resume();
        } catch (...) {
            Log::CurrentException();
        }
    }
    if (!IsRunning()) {
        Stop();
    }
}

void RoutineTask::AdvanceIfDue(FramePhase phase) {
    try {
        if (!IsRunning()) {
            Stop();
        } else if (!_advancing && (DropOrphanedFrames() || IsDue(phase))) {
            Advance();
        }
    } catch (...) {
        Log::CurrentException();
        Stop();
    }
}

bool RoutineTask::IsDue(FramePhase phase) const {
    return _wait._phase == phase && Time::FrameCount() >= _firstFrame &&
           (!_wait._clock || _wait._clock() >= _deadline) && (!_wait._condition || _wait._condition());
}

/// A nested routine whose object has gone counts as ended; the routine that awaits it goes on.
bool RoutineTask::DropOrphanedFrames() {
    const auto orphan =
        std::ranges::find_if(_frames, [](Routine::Frame frame) { return !frame.promise().self.IsAlive(); });
    const bool found = orphan != _frames.end();
    // Frames nested in the orphan go with it: if B is orphaned in A, B, C, only A stays. The wait
    // belonged to a dropped frame, so AdvanceIfDue then resumes A without testing it.
    _frames.erase(orphan, _frames.end());
    return found;
}

void RoutineTask::Stop() {
    _stopped = true;
    if (!_advancing) {
        _frames.clear();
        // Moved out first, so that _root is already empty when destructors in the routine run and
        // perhaps call Stop again.
        const Routine ended = std::move(_root);
    }
}

RoutineHandle Scheduler::Start(Lifetime owner, Routine routine) {
    const auto task = std::make_shared<RoutineTask>(std::move(owner), std::move(routine));
    _tasks.push_back(task);
    task->Advance();
    return RoutineHandle(task);
}

void Scheduler::Run(FramePhase phase) {
    if (phase == FramePhase::EndOfFrame) {
        // Set before the tasks run, so that an end-of-frame wait made during this phase falls to
        // the next frame.
        _lastEndedFrame = Time::FrameCount();
    }
    // Iterates over a copy because a resumed routine may start others, which changes _tasks.
    for (const auto& task : std::vector(_tasks)) {
        task->AdvanceIfDue(phase);
    }

    // Ending a routine runs destructors, which may start others, so the list is settled first.
    const auto ended = std::ranges::stable_partition(_tasks, &RoutineTask::IsRunning);
    const std::vector dropped(ended.begin(), ended.end());
    _tasks.erase(ended.begin(), ended.end());
}

void Scheduler::StopOwnedBy(const Lifetime& owner) {
    // Goes by index because Stop can run destructors that start routines, and growing the vector
    // would invalidate iterators.
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        if (_tasks[i]->BelongsTo(owner)) {
            _tasks[i]->Stop();
        }
    }
}

void Scheduler::StopAll() {
    for (const auto& task : std::exchange(_tasks, {})) {
        task->Stop();
    }
}

} // namespace plinkary
