/*
 * Turns the platform verifier's status reports into online and offline changes. The last state and
 * the signal are process-wide, so the static accessors work without a component at hand.
 * `IsConnected` doesn't use that stored state but asks the device and the verifier directly.
 */
#include "backend/connectivity/ConnectionVerifier.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "platform/connectivity/IReachabilityVerifier.h"
#include "platform/device/DeviceServices.h"

namespace plinkary {
namespace {

struct ConnectionReports {
    Signal<ConnectionState> stateChanged;
    std::optional<ConnectionState> currentState;
};

IReachabilityVerifier& Verifier() {
    return *DeviceServices::Get().reachability;
}

} // namespace

bool ConnectionVerifier::IsConnected() {
    return Device::Get().IsOnline() && Verifier().Status() == ReachabilityStatus::NetVerified;
}

Signal<ConnectionState>& ConnectionVerifier::ConnectionStateChanged() {
    return ProcessWide<ConnectionReports>().stateChanged;
}

std::optional<ConnectionState> ConnectionVerifier::CurrentState() {
    return ProcessWide<ConnectionReports>().currentState;
}

void ConnectionVerifier::Start() {
    // Connected before the start, so that a report made while starting isn't missed.
    Verifier().onStatusChanged.Connect(this, &ConnectionVerifier::OnStatusChanged);
    Verifier().Start();
}

void ConnectionVerifier::OnStatusChanged(ReachabilityStatus status) {
    const auto state = status == ReachabilityStatus::NetVerified ? ConnectionState::ONLINE : ConnectionState::OFFLINE;
    auto& reports = ProcessWide<ConnectionReports>();
    // `exchange` stores the new state and returns the old one. An empty optional differs from both
    // states, so the first report is emitted even when it is offline.
    if (std::exchange(reports.currentState, state) != state) {
        reports.stateChanged.Emit(state);
    }
}

} // namespace plinkary
