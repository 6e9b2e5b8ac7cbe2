#pragma once

#include "foundation/time/TimeSpan.h"

namespace plinkary {

/// Measures the device's clock against a time that the player cannot set.
class ITrustedTimeSource {
public:
    virtual ~ITrustedTimeSource() = default;

    virtual void OnSessionStart() = 0;
    virtual void OnSessionEnd() = 0;
    /// How far the device's clock is ahead, in whole seconds.
    virtual std::chrono::seconds GetTimeOffset() const = 0;
    /// True while there is nothing to measure against.
    virtual bool IsUsingDeviceTime() const = 0;
};

} // namespace plinkary
