#pragma once

#include "foundation/json/Record.h"

namespace plinkary {

/// A player's rank and the experience gathered since the start, measured against the database's rank table.
struct UserExperience {
    PV_RECORD(UserExperience, (), currentRank, totalXp)

    static constexpr int minRank = 1;

    /// A negative amount adds too. Nothing is added at the highest rank.
    void AddExperience(float addAmount);
    /// Puts experience that lies outside the current rank back to that rank's start.
    void CheckRankAndExperience();
    /// Lifts a rank below the lowest to the lowest, without experience.
    void SelfInit();
    void RandomRank();
    UserExperience Clone() const { return *this; }

    int currentRank = minRank;
    float totalXp = 0;
};

} // namespace plinkary
