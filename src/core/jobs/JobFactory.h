#pragma once

#include "core/jobs/Job.h"

/// Makes jobs that take their services from the global container.
namespace plinkary::JobFactory {

/// Null, with the exception logged, when the constructor throws.
template <std::derived_from<Job> T, class... Args>
std::shared_ptr<T> Create(Args&&... args) {
    try {
        return std::make_shared<T>(std::forward<Args>(args)...);
    } catch (...) {
        Log::CurrentException();
        return nullptr;
    }
}

template <std::derived_from<Job> T, class... Args>
std::shared_ptr<T> CreateAndRun(Args&&... args) {
    auto job = Create<T>(std::forward<Args>(args)...);
    if (job) {
        job->Run();
    }
    return job;
}

} // namespace plinkary::JobFactory
