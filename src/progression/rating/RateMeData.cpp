/*
 * Restarts the rating record for a version and counts distinct days of play; neither method saves,
 * so the caller must.
 */
#include "progression/rating/RateMeData.h"

#include "core/time/TimeSystem.h"
#include "engine/device/Device.h"
#include "foundation/Log.h"
#include "foundation/time/DateTimeUtil.h"

namespace plinkary {

void RateMeData::Reset() {
    lastGameVersion = Device::Get().appVersion;
    state = State::NotRateYet;
    numOfDays = 0;
    lastShowTime = DateTimeUtil::TimeSinceEpoch();
}

void RateMeData::UpdateDay() {
    // Tests for a different date, not a later one; several starts on one day count once.
    if (const std::string today = TimeSystem::Now().ToString("MM/dd/yyyy"); today != lastDay) {
        lastDay = today;
        ++numOfDays;
    }
    Log::Info("Update Rate me data: Update Day: {}", numOfDays);
}

} // namespace plinkary
