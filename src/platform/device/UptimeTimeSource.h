#pragma once

#include "foundation/time/DateTime.h"
#include "platform/device/ITrustedTimeSource.h"

#include <optional>

namespace plinkary {

/// Trusts the device's clock at the first session, and from then on only the time that the process has been running.
class UptimeTimeSource final : public ITrustedTimeSource {
public:
    void OnSessionStart() override;
    void OnSessionEnd() override {}
    std::chrono::seconds GetTimeOffset() const override;
    bool IsUsingDeviceTime() const override { return !_trustedLaunchTime; }

private:
    std::optional<DateTime> _trustedLaunchTime;
};

} // namespace plinkary
