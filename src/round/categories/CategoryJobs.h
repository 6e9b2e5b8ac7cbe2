#pragma once

#include "core/jobs/CoroutineJob.h"

namespace plinkary {

class PVGameDatabase;
struct HttpResponse;

/// Downloads the published corrections to the categories and merges them in. Any failure leaves the built-in ones.
class UpdateCategoryDBJob final : public CoroutineJob {
    Routine ExecuteCoroutine() override;
    bool TryMerge(const HttpResponse& response);

    Inject<PVGameDatabase> _database{this};
};

/// Readies the categories for judging, once the download has been merged.
class PreProcessCategoryDBJob final : public Job {
    void Execute() override;

    Inject<PVGameDatabase> _database{this};
};

} // namespace plinkary
