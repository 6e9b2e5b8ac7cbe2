#pragma once

#include "engine/scene/Component.h"
#include "foundation/Signal.h"

#include <optional>

namespace plinkary {

enum class ReachabilityStatus;

enum class ConnectionState { ONLINE, OFFLINE };

/// Tells whether the device is really online. The component keeps the verifier running and reports its changes.
class ConnectionVerifier final : public Component {
public:
    /// The device has a network, and the verifier has got through it.
    static bool IsConnected();
    /// The first report, and then only real changes.
    static Signal<ConnectionState>& ConnectionStateChanged();
    /// Nothing before the first report.
    static std::optional<ConnectionState> CurrentState();

private:
    void Start() override;

    static void OnStatusChanged(ReachabilityStatus status);
};

} // namespace plinkary
