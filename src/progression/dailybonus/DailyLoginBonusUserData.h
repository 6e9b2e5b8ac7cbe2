#pragma once

#include "core/saves/IProfileData.h"

#include <cstdint>

namespace plinkary {

struct DailyLoginBonusConfig;

/// The player's streak of consecutive days and what of today's bonus has been paid.
class DailyLoginBonusUserData final : public IProfileData {
public:
    PV_RECORD(DailyLoginBonusUserData, (IProfileData), lastDayCheck, currentMileStoneIndex,
              (_continuousLoginDayCounter, "continuousLoginDayCounter"), hasReceivedMileStoneRewardToday,
              hasReceivedDailyRewardToday)

    /// Grows the streak on the day after the last check, resets it after a gap, and clears today's flags on a later
    /// date. A clock set back changes nothing: the last check stays at the latest time seen. Saves.
    void UpdateContinuousLoginDay();
    /// Does not save.
    void AddContinuousLoginDay(int incrementDay) { _continuousLoginDayCounter += incrementDay; }

    /// Consecutive days played before today.
    int ContinuousLoginDayCounter() const { return _continuousLoginDayCounter; }
    /// Today's place in the streak, from 1.
    int CorrectContinuousLoginDay() const { return _continuousLoginDayCounter + 1; }

    int GetCorrectDailyLoginTriggerDay(const DailyLoginBonusConfig& config) const;
    /// 0 when the table has no milestone cycle.
    int GetCorrectMileStoneLoginTriggerDay(const DailyLoginBonusConfig& config) const;

    /// Ticks of the game's clock at the latest check; 0 before the first.
    std::int64_t lastDayCheck = 0;
    /// Only grows.
    int currentMileStoneIndex = 0;
    bool hasReceivedMileStoneRewardToday = false;
    bool hasReceivedDailyRewardToday = false;

private:
    int _continuousLoginDayCounter = 0;
};

} // namespace plinkary
