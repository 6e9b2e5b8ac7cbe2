/*
 * Keeps the streak by calendar date and turns it into a day of each cycle. The counter holds the
 * days before today, so a first day is 0 and `DayOfCycle` adds the 1.
 */
#include "progression/dailybonus/DailyLoginBonusUserData.h"

#include "core/time/TimeSystem.h"
#include "progression/dailybonus/DailyLoginBonusConfig.h"

#include <algorithm>

namespace plinkary {

void DailyLoginBonusUserData::UpdateContinuousLoginDay() {
    const DateTime now = TimeSystem::Now();
    const DateTime last = DateTime::FromTicks(lastDayCheck);
    if (now.Date() > last.Date()) {
        // Dates count, not hours: a check at 23:50 and another at 00:10 grow the streak by 1,
        // while a skipped date sets it to 0.
        _continuousLoginDayCounter = now.Date() == last.Date().AddDays(1) ? _continuousLoginDayCounter + 1 : 0;
        hasReceivedMileStoneRewardToday = false;
        hasReceivedDailyRewardToday = false;
    }
    // A clock set back keeps the later check, so a date already paid is never new again.
    lastDayCheck = std::max(lastDayCheck, now.Ticks());
    Save();
}

int DailyLoginBonusUserData::GetCorrectDailyLoginTriggerDay(const DailyLoginBonusConfig& config) const {
    return config.dailyConfig.DayOfCycle(_continuousLoginDayCounter);
}

int DailyLoginBonusUserData::GetCorrectMileStoneLoginTriggerDay(const DailyLoginBonusConfig& config) const {
    const auto* const milestone = config.GetMilestoneConfig(currentMileStoneIndex);
    return milestone ? milestone->DayOfCycle(_continuousLoginDayCounter) : 0;
}

} // namespace plinkary
