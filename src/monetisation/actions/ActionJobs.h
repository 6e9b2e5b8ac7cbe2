#pragma once

#include "core/jobs/Job.h"

#include <map>

namespace plinkary {

/// The closed table of the jobs that a configured button may name as its "actionType".
class ActionJobs {
public:
    /// Under its class name.
    template <std::derived_from<Job> T>
    void Register() {
        _factories[std::string(TypeName<T>())] = []() -> JobPtr { return std::make_shared<T>(); };
    }

    /// Null for a name that is not in the table.
    JobPtr Create(std::string_view actionType) const {
        const auto found = _factories.find(actionType);
        return found == _factories.end() ? nullptr : found->second();
    }

private:
    std::map<std::string, JobPtr (*)(), std::less<>> _factories;
};

} // namespace plinkary
