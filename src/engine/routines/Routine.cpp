/*
 * Connects coroutines to the scheduler. Awaiting a Routine or a Wait only records it in the
 * awaiting routine's task, whose Advance loop then decides what to resume. The free functions
 * build waits or pass calls on to the engine's Scheduler.
 */
#include "engine/routines/Routine.h"

#include "engine/Engine.h"
#include "engine/routines/Scheduler.h"

namespace plinkary {

namespace {

// The lambda is a parameter by value, so it lives in this coroutine's frame and its captures last
// as long as the routine that uses them.
Routine RunLambda(std::function<Routine()> lambda) {
    co_await lambda();
}

} // namespace

void Routine::await_suspend(Frame parent) const {
    parent.promise().task->Nest(_frame);
}

void Routine::await_resume() {
    if (_frame && _frame.promise().exception) {
        // The exception is taken out of the promise as it is rethrown, so it is delivered once.
        std::rethrow_exception(std::exchange(_frame.promise().exception, {}));
    }
}

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().task->WaitFor(*this);
}

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    Wait wait;
    wait._phase = FramePhase::EndOfFrame;
    return wait;
}

Wait WaitForSeconds(Seconds duration) {
    Wait wait;
    wait._clock = &Time::GameTime;
    wait._duration = duration;
    return wait;
}

Wait WaitForSecondsRealtime(Seconds duration) {
    Wait wait = WaitForSeconds(duration);
    wait._clock = &Time::RealtimeSinceStartup;
    return wait;
}

Wait WaitUntil(Wait::Condition condition) {
    Wait wait;
    wait._condition = std::move(condition);
    // If the condition already holds, await_ready returns true and the routine goes on without
    // suspending.
    wait._testAtOnce = true;
    return wait;
}

Wait WaitUntilEndOfFrame(Wait::Condition condition) {
    // Without _testAtOnce, even a condition that is already true waits for the end of a frame.
    Wait wait = EndOfFrame();
    wait._condition = std::move(condition);
    return wait;
}

Wait WaitWhile(Wait::Condition condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && task->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto task = _task.lock()) {
        task->Stop();
    }
}

Wait RoutineHandle::operator co_await() const {
    // The lambda holds its own copy of the handle, so the wait may outlive this one.
    return WaitWhile([handle = *this] { return handle.IsRunning(); });
}

RoutineHandle StartRoutine(Lifetime owner, Routine routine) {
    return Engine::Get().GetScheduler().Start(std::move(owner), std::move(routine));
}

RoutineHandle StartRoutine(Lifetime owner, std::function<Routine()> lambda) {
    return StartRoutine(std::move(owner), RunLambda(std::move(lambda)));
}

void StopRoutines(const Lifetime& owner) {
    Engine::Get().GetScheduler().StopOwnedBy(owner);
}

} // namespace plinkary
