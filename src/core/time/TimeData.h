#pragma once

#include "core/saves/IProfileData.h"
#include "foundation/time/DateTime.h"

namespace plinkary {

/// The game time of this launch and of the one before.
struct TimeData final : IProfileData {
    PV_RECORD(TimeData, (IProfileData), (lastOpen, "lastOpenTicks", AsTicks),
              (currentOpen, "currentOpenTicks", AsTicks))

    /// Notes a new launch, without saving.
    void RecordTime();
    bool IsOverDayFromNow() const;
    bool IsFirstLaunchToday() const { return currentOpen.Date() > lastOpen.Date(); }
    bool IsFirstLaunchAllTime() const { return lastOpen == DateTime(); }

    DateTime lastOpen;
    DateTime currentOpen;
};

} // namespace plinkary
