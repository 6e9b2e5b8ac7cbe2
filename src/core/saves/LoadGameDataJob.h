#pragma once

#include "core/jobs/Job.h"
#include "core/saves/SaveLayout.h"

namespace plinkary {

/// Creates the save store, publishes it and loads the install's and the default profile's records.
class LoadGameDataJob final : public Job {
public:
    explicit LoadGameDataJob(SaveLayout layout) : _layout(std::move(layout)) {}

    /// Finishes the writes that a stop cut short between files written together, as a start does before it reads.
    static void OpenJournal();

private:
    void Execute() override;

    SaveLayout _layout;
};

} // namespace plinkary
