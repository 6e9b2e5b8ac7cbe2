#pragma once

#include "core/jobs/Job.h"

namespace plinkary {

/// Makes the daily login bonus service for this start and works out what today brings.
class InitDailyLoginBonusSystemJob final : public Job {
    void Execute() override;
};

} // namespace plinkary
