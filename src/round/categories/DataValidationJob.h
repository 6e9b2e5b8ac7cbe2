#pragma once

#include "core/jobs/Job.h"

namespace plinkary {

class PVGameDatabase;

/// Reports missing and nameless categories to the crash-report service. It never holds start-up back.
class DataValidationJob final : public Job {
    void Execute() override;

    Inject<PVGameDatabase> _database{this};
};

} // namespace plinkary
