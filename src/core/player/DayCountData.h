#pragma once

#include "core/saves/IProfileData.h"

#include <cstdint>

namespace plinkary {

/// On how many calendar days the game has been played. The offer, the win bonus, the free coins and the store's sales
/// follow this count.
class DayCountData final : public IProfileData {
public:
    PV_RECORD(DayCountData, (IProfileData), dayPlayed, lastTimePlay, daySinceLastLaunch)

    /// Counts today if it is a later date than the last update, and saves: at once for a new day, otherwise on the
    /// store's thread.
    void UpdatePlayTime();

    /// 0 on the first day, plus 1 for each later calendar day of play.
    int dayPlayed = 0;
    /// Ticks of the game's clock at the last update; 0 before the first.
    std::int64_t lastTimePlay = 0;
    /// Whole days between the two last updates that fell on different dates.
    int daySinceLastLaunch = 0;
};

} // namespace plinkary
