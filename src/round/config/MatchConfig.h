#pragma once

#include "core/config/BaseDataTable.h"

#include <algorithm>

namespace plinkary {

/// The shape of a new versus match.
class MatchConfig final : public BaseDataTable {
public:
    PV_RECORD(MatchConfig, (BaseDataTable), TotalRoundPerMatch, BonusRoundIndex)

    /// The number of the bonus round, from 1; 0 when there is none.
    int BonusRound() const { return std::max(0, std::min(BonusRoundIndex, TotalRoundPerMatch)); }

    int TotalRoundPerMatch = 5;
    int BonusRoundIndex = 3;
};

} // namespace plinkary
