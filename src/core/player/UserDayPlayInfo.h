#pragma once

#include "core/saves/IProfileData.h"
#include "foundation/time/DateTime.h"

namespace plinkary {

/// On how many days the player has played. A day counts 24 hours after the last counted play, not at midnight.
class UserDayPlayInfo final : public IProfileData {
public:
    PV_RECORD(UserDayPlayInfo, (IProfileData), _numberDayPlayed, (_lastPlayedTime, "_lastPlayedTime", AsTicks),
              NumberDayPlayed)

    int NumberDayPlayed() const { return _numberDayPlayed; }
    /// Saves when a day was counted.
    void TriggerPlayTime();

private:
    int _numberDayPlayed = 0;
    DateTime _lastPlayedTime;
};

} // namespace plinkary
