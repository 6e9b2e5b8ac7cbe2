#pragma once

#include "engine/Object.h"
#include "foundation/Signal.h"
#include "foundation/time/Seconds.h"

#include <atomic>
#include <memory>

namespace plinkary {

enum class JobState { Idle, Running, Finish };

/// One step of work that may span frames. It cannot fail or time out: it finishes, or it runs for ever.
///
/// Make jobs with `std::make_shared`; a running job then keeps itself alive. Nothing here catches exceptions: one
/// thrown by the work or by a listener reaches whoever called `Run` or `Finish`, and the graph stops there.
class Job : public Object, public std::enable_shared_from_this<Job> {
public:
    Signal<Job&> OnWillStart;
    Signal<Job&> OnFinished;
    Signal<Job&, float> OnProgressed;

    void Run();
    /// A job whose `FinishAfterExecution` is false calls this when its work is done.
    void Finish();
    /// Ends a running job's routines and callbacks without finishing it. For a graph that a restart has overtaken.
    virtual void Abandon();

    JobState State() const { return _state; }
    float Progress() const { return _progress; }
    /// Clamps to 0..1.
    void SetProgress(float progress);

    /// This job's share of its group's progress.
    virtual float Weight() const { return 1; }

protected:
    virtual void Execute() = 0;
    virtual bool FinishAfterExecution() const { return true; }
    virtual void ReportProgress(float progress);

private:
    Seconds _startTime{};
    std::atomic<float> _progress = 0;
    std::atomic<JobState> _state = JobState::Idle;
};

using JobPtr = std::shared_ptr<Job>;

/// Calls a function and finishes.
class LambdaJob final : public Job {
public:
    explicit LambdaJob(Callback<> action) : _action(std::move(action)) {}

private:
    void Execute() override { _action.CallUnguarded(); }

    Callback<> _action;
};

} // namespace plinkary
