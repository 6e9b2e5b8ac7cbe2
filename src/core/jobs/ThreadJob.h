#pragma once

#include "core/jobs/Job.h"

namespace plinkary {

/// A job whose work runs on a pool thread. Its listeners, those of its progress too, are called on the main thread.
class ThreadJob : public Job {
protected:
    /// May call `SetProgress`, and nothing else of the engine or of the game's services.
    virtual void ExecuteThread() = 0;

private:
    void Execute() final;
    bool FinishAfterExecution() const final { return false; }
    void ReportProgress(float progress) final;
};

class LambdaThreadJob final : public ThreadJob {
public:
    explicit LambdaThreadJob(std::function<void()> action) : _action(std::move(action)) {}

private:
    void ExecuteThread() override;

    std::function<void()> _action;
};

} // namespace plinkary
