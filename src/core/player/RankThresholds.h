#pragma once

#include "core/config/BaseDataTable.h"

namespace plinkary {

/// The part of the table "ranks" that experience is measured against. `Ranks` derives from it and fills it.
struct RankThresholds : BaseDataTable {
    PV_RECORD(RankThresholds, (BaseDataTable))

    /// Those of the live database. Throws when it has none.
    static const std::vector<float>& Current();

    /// The total experience at which each rank begins.
    std::vector<float> totalXpRequired;
};

} // namespace plinkary
