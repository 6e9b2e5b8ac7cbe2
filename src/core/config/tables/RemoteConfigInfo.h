#pragma once

#include "core/config/BaseDataTable.h"

namespace plinkary {

/// Labels the remote configuration in force, for the settings screen.
struct RemoteConfigInfo final : BaseDataTable {
    std::string version;

    PV_RECORD(RemoteConfigInfo, (BaseDataTable), version)
};

} // namespace plinkary
