#pragma once

#include "foundation/Signal.h"

namespace plinkary {

enum class ReachabilityStatus { Offline, PendingVerification, Error, Mismatch, NetVerified };

/// Finds out whether the network that the device reports really leads to the internet.
class IReachabilityVerifier {
public:
    virtual ~IReachabilityVerifier() = default;

    /// Begins to watch the network. A repeat does nothing.
    virtual void Start() = 0;
    virtual ReachabilityStatus Status() const = 0;

    Signal<ReachabilityStatus> onStatusChanged;
};

} // namespace plinkary
