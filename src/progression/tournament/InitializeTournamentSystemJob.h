#pragma once

#include "core/jobs/Job.h"

namespace plinkary {

/// Makes the tournament system and the tournament popup's, and binds them in place of any earlier ones.
class InitializeTournamentSystemJob final : public Job {
    void Execute() override;
};

} // namespace plinkary
