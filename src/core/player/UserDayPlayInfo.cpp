/*
 * Counts the first play as day 1, and a later one only when a whole day has passed since the last
 * counted play.
 */
#include "core/player/UserDayPlayInfo.h"

#include "core/time/TimeSystem.h"

namespace plinkary {

void UserDayPlayInfo::TriggerPlayTime() {
    const DateTime now = TimeSystem::Now();
    const bool neverPlayed = _lastPlayedTime == DateTime();
    if (!neverPlayed && (now - _lastPlayedTime).Days() <= 0) {
        return;
    }
    _numberDayPlayed = neverPlayed ? 1 : _numberDayPlayed + 1;
    _lastPlayedTime = now;
    Save();
}

} // namespace plinkary
