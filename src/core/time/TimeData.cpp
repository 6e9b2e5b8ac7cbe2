/*
 * Recording a launch moves the old currentOpen into lastOpen, and the day check counts elapsed
 * days from lastOpen, not calendar dates.
 */
#include "core/time/TimeData.h"

#include "core/time/TimeSystem.h"

namespace plinkary {

void TimeData::RecordTime() {
    lastOpen = std::exchange(currentOpen, TimeSystem::Now());
}

bool TimeData::IsOverDayFromNow() const {
    return (TimeSystem::Now() - lastOpen).Days() >= 1;
}

} // namespace plinkary
