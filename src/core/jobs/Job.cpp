/*
 * Takes a job from Idle through Running to Finish and signals its listeners on the way. Run and
 * Finish share a process-wide set whose shared pointers keep a running job alive until Finish or
 * Abandon removes it.
 */
#include "core/jobs/Job.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"

#include <boost/core/demangle.hpp>

#include <algorithm>
#include <set>

namespace plinkary {
namespace {

struct RunningJobs : std::set<JobPtr> {};

std::string NameOf(const Job& job) {
    const std::string name = boost::core::demangle(typeid(job).name());
    // "plinkary::LambdaJob" becomes "LambdaJob". The backward search starts at '<', so colons
    // inside template arguments do not count.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

} // namespace

void Job::Run() {
    // Holds the job to the end of Run, since Execute may already finish it and so drop it from the
    // set.
    const JobPtr self = weak_from_this().lock();
    if (self) {
        ProcessWide<RunningJobs>().insert(self);
    }
    _startTime = Time::RealtimeSinceStartup();
    if (Device::Get().isDevelopmentBuild) {
        Log::Info("[Job] <color=#2e8299>Start: {} ---- {:g}</color>", NameOf(*this), _startTime.count());
    }
    _state = JobState::Running;
    SetProgress(0);
    OnWillStart.EmitUnguarded(*this);
    Execute();
    if (FinishAfterExecution()) {
        Finish();
    }
}

void Job::Finish() {
    const JobPtr self = weak_from_this().lock();
    ProcessWide<RunningJobs>().erase(self);

    const Seconds now = Time::RealtimeSinceStartup();
    Log::Info("[Job] <color=#2e9947>Finish: {}  -----> {:g} s ----->  {:g}</color>", NameOf(*this),
              (now - _startTime).count(), now.count());
    // Set before the signal, because GroupJob reads its children's states while handling
    // OnFinished.
    _state = JobState::Finish;
    SetProgress(1);
    OnFinished.EmitUnguarded(*this);
}

void Job::Abandon() {
    if (_state == JobState::Running) {
        EndLifetime();
        ProcessWide<RunningJobs>().erase(weak_from_this().lock());
    }
}

void Job::SetProgress(float progress) {
    _progress = std::clamp(progress, 0.0f, 1.0f);
    ReportProgress(_progress);
}

void Job::ReportProgress(float progress) {
    OnProgressed.EmitUnguarded(*this, progress);
}

} // namespace plinkary
