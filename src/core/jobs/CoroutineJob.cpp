/*
 * Runs a job's work as a coroutine: Execute starts the routine, and Finish follows once
 * ExecuteCoroutine has been awaited.
 */
#include "core/jobs/CoroutineJob.h"

namespace plinkary {

void CoroutineJob::Execute() {
    StartCoroutine(ExecuteAndFinish());
}

Routine CoroutineJob::ExecuteAndFinish() {
    co_await ExecuteCoroutine();
    Finish();
}

Routine FuncCoroutineJob::ExecuteCoroutine() {
    co_await std::exchange(_func, {});
    if (_yieldInstruction) {
        co_await *_yieldInstruction;
    }
}

} // namespace plinkary
