#pragma once

#include "core/jobs/Job.h"

#include <optional>

namespace plinkary {

/// A job that finishes when its routine has ended.
class CoroutineJob : public Job {
protected:
    virtual Routine ExecuteCoroutine() = 0;

private:
    void Execute() final;
    bool FinishAfterExecution() const final { return false; }
    Routine ExecuteAndFinish();
};

/// Makes a job of a routine, or of a wait such as `WaitForSeconds(1s)`.
class FuncCoroutineJob final : public CoroutineJob {
public:
    explicit FuncCoroutineJob(Routine func) : _func(std::move(func)) {}
    explicit FuncCoroutineJob(Wait yieldInstruction) : _yieldInstruction(std::move(yieldInstruction)) {}

private:
    Routine ExecuteCoroutine() override;

    Routine _func;
    std::optional<Wait> _yieldInstruction;
};

} // namespace plinkary
