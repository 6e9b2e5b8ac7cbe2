/*
 * Runs the work on a pool thread and brings Finish and progress reports back to the main thread.
 */
#include "core/jobs/ThreadJob.h"

#include "core/startup/Runner.h"
#include "engine/Engine.h"
#include "engine/ThreadPool.h"

namespace plinkary {

// The job must be owned by a shared_ptr, or shared_from_this throws; the captured pointer keeps it
// alive for the completion callback.
void ThreadJob::Execute() {
    ThreadPool::Run([this] { ExecuteThread(); },
                    {this, [this, keepAlive = shared_from_this()] { Runner::CallOnMainThread({this, &Job::Finish}); }});
}

void ThreadJob::ReportProgress(float progress) {
    if (ThreadPool::IsMainThread()) {
        Job::ReportProgress(progress);
    } else {
        Engine::Get().Post({this, [this, progress] { Job::ReportProgress(progress); }});
    }
}

void LambdaThreadJob::ExecuteThread() {
    if (_action) {
        _action();
    }
}

} // namespace plinkary
