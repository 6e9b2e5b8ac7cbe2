#pragma once

#include "core/time/ITrustedClock.h"
#include "foundation/Owner.h"

namespace plinkary {

/// The device's clock, less whatever the player has moved it by. It lasts through reboots.
class SpindleTime final : public Owner, public ITrustedClock {
public:
    static SpindleTime& Instance();
    SpindleTime();

    /// In local time.
    DateTime Now() const;
    DateTime UtcNow() const override;

    /// Runs by itself at each resume. In between, the time moves with the device's clock.
    void UpdateTimeOffset();
    bool IsUsingDeviceTime() const;

    void SessionStart();
    void SessionEnd();

private:
    TimeSpan _timeOffset;
};

} // namespace plinkary
