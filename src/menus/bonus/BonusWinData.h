#pragma once

#include "core/saves/IProfileData.h"

#include <cstdint>

namespace plinkary {

/// The rounds won towards the next win bonus, and when the last one was collected.
struct BonusWinData final : IProfileData {
    PV_RECORD(BonusWinData, (IProfileData), winCount, lastReceiveTime)

    int winCount = 0;
    /// Ticks of the game's clock; 0 before the first collection.
    std::int64_t lastReceiveTime = 0;
};

} // namespace plinkary
