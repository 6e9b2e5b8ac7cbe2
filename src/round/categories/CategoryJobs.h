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
public:
    /// Fills the built-in answers' forms ahead, off the main thread, as the database is read; the job itself then
    /// has only what a download added left to do.
    static void ReadyBuiltIn(PVGameDatabase& database);

private:
    void Execute() override;

    Inject<PVGameDatabase> _database{this};
};

} // namespace plinkary
