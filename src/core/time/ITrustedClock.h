#pragma once

#include "foundation/time/DateTime.h"

namespace plinkary {

/// Time that does not move when the player sets the device's clock. While none is bound, the device's clock serves.
class ITrustedClock {
public:
    virtual ~ITrustedClock() = default;
    virtual DateTime UtcNow() const = 0;
};

} // namespace plinkary
