#pragma once

#include "core/config/BaseDataTable.h"

namespace plinkary {

/// Tells start-up which bundle holds the built-in database.
struct GameDatabaseConfig final : BaseDataTable {
    std::string activeDatabase;
    std::string assetBundleName;

    /// Refuses a bundle name that could lead out of the bundle folder.
    void OnDeserialized() const;

    PV_RECORD(GameDatabaseConfig, (BaseDataTable), activeDatabase, assetBundleName)
};

} // namespace plinkary
