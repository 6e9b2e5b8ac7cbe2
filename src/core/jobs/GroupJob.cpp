/*
 * Runs child jobs as one job. Execute subscribes to the children before it starts them, because a
 * child may finish inside its own Run. A finished child reaches OnChildJobFinished, where the
 * sequence runs the next job and the dependency group runs those whose last prerequisite is gone;
 * both end through FinishGroup. Progress events only set a flag, which UpdateProgress turns into
 * at most one weighted average per frame.
 */
#include "core/jobs/GroupJob.h"

#include "engine/Engine.h"

#include <algorithm>

namespace plinkary {

void BaseGroupJob::Abandon() {
    for (const JobPtr& job : _jobs) {
        if (job) {
            job->Abandon();
        }
    }
    Job::Abandon();
}

void BaseGroupJob::Execute() {
    std::erase(_jobs, nullptr);
    if (_jobs.empty()) {
        Log::Error("[Job] Group is empty");
        Finish();
        return;
    }
    for (const JobPtr& job : _jobs) {
        _connections.push_back(
            job->OnWillStart.Connect(this, [this](Job& child) { OnWillStart.EmitUnguarded(child); }));
        _connections.push_back(job->OnProgressed.Connect(this, [this] { _hasProgressUpdated = true; }));
        _connections.push_back(job->OnFinished.Connect(this, [this](Job& child) {
            // The last child finishes the group, which nothing else may be holding.
            const JobPtr keepAlive = weak_from_this().lock();
            OnChildJobFinished(child);
        }));
    }
    _connections.push_back(Engine::Get().onFrameEnd.Connect(this, &BaseGroupJob::UpdateProgress));
    StartChildren();
}

void BaseGroupJob::FinishGroup() {
    // Disconnects before finishing, so that later child events and frame ends no longer reach the
    // group. Finish sets the progress to 1 itself.
    for (const Connection& connection : std::exchange(_connections, {})) {
        connection.Disconnect();
    }
    Finish();
}

void BaseGroupJob::UpdateProgress() {
    if (!std::exchange(_hasProgressUpdated, false)) {
        return;
    }
    float done = 0;
    float totalWeight = 0;
    for (const JobPtr& job : _jobs) {
        done += job->Progress() * job->Weight();
        totalWeight += job->Weight();
    }
    // Weights 1 and 3 at progress 1 and 0.5 give (1 + 1.5) / 4 = 0.625.
    SetProgress(done / totalWeight);
}

void SequenceGroupJob::StartChildren() {
    _jobs.front()->Run();
}

void SequenceGroupJob::OnChildJobFinished(Job& doneJob) {
    auto found = std::ranges::find(_jobs, &doneJob, &JobPtr::get);
    if (found == _jobs.end()) {
        throw std::logic_error("[Job] Imposibruuuuuuuuuu!");
    }
    if (++found == _jobs.end()) {
        FinishGroup();
    } else {
        (*found)->Run();
    }
}

void DependencyJobHelper::AddPrerequisite(const JobPtr& job) const {
    if (_prerequisites && job) {
        _prerequisites->insert(job.get());
    }
}

DependencyJobHelper GroupJob::Add(JobPtr job) {
    if (!job) {
        return {};
    }
    const auto [entry, isNew] = _dependencyJobs.try_emplace(job.get());
    if (!isNew) {
        Log::Error("Job is already added, ignore");
        return {};
    }
    _jobs.push_back(job);
    // The helper keeps a pointer to this set, which std::map leaves in place when more jobs are
    // added.
    return {std::move(job), entry->second};
}

void GroupJob::StartChildren() {
    // Iterates a copy, since Run may call back into the group. The Idle check skips children that
    // a nested finish has already started.
    for (const JobPtr& job : std::vector(_jobs)) {
        if (job->State() == JobState::Idle && _dependencyJobs[job.get()].empty()) {
            job->Run();
        }
    }
}

void GroupJob::OnChildJobFinished(Job& doneJob) {
    if (std::ranges::all_of(_jobs, [](const JobPtr& job) { return job->State() == JobState::Finish; })) {
        FinishGroup();
        return;
    }
    for (const JobPtr& job : std::vector(_jobs)) {
        auto& prerequisites = _dependencyJobs[job.get()];
        // With prerequisites A and B, finishing A leaves B in the set; finishing B empties it and
        // runs the job. Asking for an erased entry leaves jobs without prerequisites to
        // StartChildren.
        if (job->State() == JobState::Idle && prerequisites.erase(&doneJob) > 0 && prerequisites.empty()) {
            job->Run();
        }
    }
}

} // namespace plinkary
