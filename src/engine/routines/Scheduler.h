#pragma once

#include "engine/routines/Routine.h"

#include <cstdint>
#include <vector>

namespace plinkary {

/// One started routine, with the routines nested in it and what the innermost is waiting for.
class RoutineTask {
public:
    RoutineTask(Lifetime owner, Routine routine);

    /// Runs until the next wait or the end.
    void Advance();
    void AdvanceIfDue(FramePhase phase);
    void Stop();
    bool IsRunning() const;
    bool BelongsTo(const Lifetime& owner) const { return _owner == owner; }

    void Nest(Routine::Frame frame);
    void WaitFor(const Wait& wait);

private:
    bool IsDue(FramePhase phase) const;
    bool DropOrphanedFrames();

    Lifetime _owner;
    Routine _root;
    std::vector<Routine::Frame> _frames;
    Wait _wait;
    Seconds _deadline{};
    std::int64_t _firstFrame = 0;
    bool _waiting = false;
    bool _advancing = false;
    bool _stopped = false;
};

/// Resumes routines in the order in which they were started.
class Scheduler {
public:
    RoutineHandle Start(Lifetime owner, Routine routine);
    void Run(FramePhase phase);
    void StopOwnedBy(const Lifetime& owner);
    void StopAll();

    /// The frame whose end comes next: the running one, unless its end has begun.
    std::int64_t NextFrameToEnd() const { return _lastEndedFrame + 1; }

private:
    std::vector<std::shared_ptr<RoutineTask>> _tasks;
    std::int64_t _lastEndedFrame = 0;
};

} // namespace plinkary
