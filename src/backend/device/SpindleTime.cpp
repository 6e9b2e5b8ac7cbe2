/*
 * Corrects the device's clock by an offset from the platform's time source. The offset is read at
 * construction and at each resume, while a pause or quit ends the source's session.
 */
#include "backend/device/SpindleTime.h"

#include "engine/Engine.h"
#include "foundation/time/DeviceClock.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/ITrustedTimeSource.h"

namespace plinkary {
namespace {

ITrustedTimeSource& Source() {
    return *DeviceServices::Get().trustedTime;
}

} // namespace

SpindleTime& SpindleTime::Instance() {
    return ProcessWide<SpindleTime>();
}

SpindleTime::SpindleTime() {
    Engine::Get().onPause.Connect(this, [this](bool paused) { paused ? SessionEnd() : SessionStart(); });
    Engine::Get().onQuit.Connect(this, &SpindleTime::SessionEnd);
    SessionStart();
}

DateTime SpindleTime::Now() const {
    // With the clock an hour ahead, the offset is 3600 seconds and a reading of 15:00 becomes
    // 14:00.
    return DeviceClock::Now() - _timeOffset;
}

DateTime SpindleTime::UtcNow() const {
    return DeviceClock::UtcNow() - _timeOffset;
}

void SpindleTime::UpdateTimeOffset() {
    // Single precision: exact for up to 194 days.
    _timeOffset = TimeSpan::FromSeconds(static_cast<float>(Source().GetTimeOffset().count()));
}

bool SpindleTime::IsUsingDeviceTime() const {
    return Source().IsUsingDeviceTime();
}

void SpindleTime::SessionStart() {
    // The source's session is opened first, so the offset is read from the new session.
    Source().OnSessionStart();
    UpdateTimeOffset();
}

void SpindleTime::SessionEnd() {
    Source().OnSessionEnd();
}

} // namespace plinkary
