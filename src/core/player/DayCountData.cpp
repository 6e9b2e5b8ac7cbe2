#include "core/player/DayCountData.h"

#include "core/saves/GameData.h"
#include "core/time/TimeSystem.h"

#include <algorithm>

namespace plinkary {

void DayCountData::UpdatePlayTime() {
    const DateTime now = TimeSystem::Now();
    const DateTime last = lastTimePlay == 0 ? DateTime::FromTicks(now.Ticks() - 1) : DateTime::FromTicks(lastTimePlay);
    // A clock set back keeps the later time, so that no day of play counts twice.
    lastTimePlay = std::max(last.Ticks(), now.Ticks());
    if (now.Date() > last.Date()) {
        dayPlayed += 1;
        daySinceLastLaunch = (now - last).Days();
        Save();
    } else {
        // The menu asks every second: within a day only the time moves, which the store's thread can write.
        GameData::Instance().SaveProfileDataInBackground(*this);
    }
}

} // namespace plinkary
