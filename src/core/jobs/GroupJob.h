#pragma once

#include "core/jobs/Job.h"

#include <map>
#include <set>
#include <vector>

namespace plinkary {

/// A job made of other jobs. Its progress is theirs by weight, worked out at the end of the frame, and whoever listens
/// to its `OnWillStart` hears every child start too.
class BaseGroupJob : public Job {
public:
    void Abandon() override;

protected:
    virtual void StartChildren() = 0;
    virtual void OnChildJobFinished(Job& doneJob) = 0;
    void FinishGroup();

    std::vector<JobPtr> _jobs;

private:
    void Execute() final;
    bool FinishAfterExecution() const final { return false; }
    void UpdateProgress();

    std::vector<Connection> _connections;
    bool _hasProgressUpdated = false;
};

/// Runs its children one after another.
class SequenceGroupJob : public BaseGroupJob {
public:
    SequenceGroupJob() = default;
    explicit SequenceGroupJob(std::vector<JobPtr> jobs) { _jobs = std::move(jobs); }

    /// Null entries are skipped.
    template <std::convertible_to<JobPtr>... Jobs>
    void Add(Jobs... jobs) {
        (_jobs.push_back(std::move(jobs)), ...);
    }

private:
    void StartChildren() override;
    void OnChildJobFinished(Job& doneJob) override;
};

/// Names what one child of a `GroupJob` waits for. Use it while the group exists.
class DependencyJobHelper {
public:
    DependencyJobHelper() = default;
    DependencyJobHelper(JobPtr job, std::set<const Job*>& prerequisites)
        : _currentJob(std::move(job)), _prerequisites(&prerequisites) {}

    /// False when the group refused the job.
    explicit operator bool() const { return _currentJob != nullptr; }

    /// Takes jobs or other helpers. A prerequisite outside the group never counts as finished.
    template <class... Others>
    DependencyJobHelper DependsOn(const Others&... others) const {
        (AddPrerequisite(others), ...);
        return *this;
    }

private:
    void AddPrerequisite(const JobPtr& job) const;
    void AddPrerequisite(const DependencyJobHelper& other) const { AddPrerequisite(other._currentJob); }

    JobPtr _currentJob;
    std::set<const Job*>* _prerequisites = nullptr;
};

/// Runs its children side by side, each as soon as its prerequisites have finished.
class GroupJob : public BaseGroupJob {
public:
    DependencyJobHelper Add(JobPtr job);

private:
    void StartChildren() override;
    void OnChildJobFinished(Job& doneJob) override;

    std::map<const Job*, std::set<const Job*>> _dependencyJobs;
};

} // namespace plinkary
