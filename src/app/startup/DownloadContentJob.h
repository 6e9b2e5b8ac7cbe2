#pragma once

#include "core/jobs/Job.h"

namespace plinkary {

class AssetManager;

/// Starts the update of downloadable content and finishes at once: the update goes on behind the game.
class DownloadContentJob final : public Job {
    void Execute() override;

    Inject<AssetManager> _assetManager{this};
};

} // namespace plinkary
