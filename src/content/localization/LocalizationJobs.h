#pragma once

#include "core/jobs/Job.h"

namespace plinkary {

class AssetManager;
class LocalizationSystem;
class PVGameDatabase;

/// Binds the `LocalizationSystem` with the built-in texts, so that start-up can speak before the database exists.
class InitializeLocalLocalizationJob final : public Job {
    void Execute() override;

    Inject<AssetManager> _assetManager{this};
};

/// Replaces the built-in texts by the database's.
class InitializeLocalizationJob final : public Job {
    void Execute() override;

    Inject<LocalizationSystem> _localization{this};
    Inject<PVGameDatabase> _database{this};
};

} // namespace plinkary
