#pragma once

#include "core/jobs/Job.h"
#include "round/judging/BlackListFilter.h"

namespace plinkary {

/// Loads the black list before any round is played or any name entered.
class LoadBlackListJob final : public Job {
    void Execute() override { BlackListFilter::Get().Load(BlackListAsset::BuiltIn()); }
};

} // namespace plinkary
