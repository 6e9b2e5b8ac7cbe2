#include "platform/connectivity/HttpReachabilityVerifier.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/net/HttpClient.h"
#include "foundation/text/Strings.h"

namespace plinkary {
namespace {

constexpr Seconds retryDelay = 2s;
constexpr Seconds timeout = 10s;

} // namespace

void HttpReachabilityVerifier::Start() {
    if (std::exchange(_started, true)) {
        return;
    }
    Device::Get().onOnlineChanged.Connect(this, &HttpReachabilityVerifier::Restart);
    Engine::Get().onPause.Connect(this, [this](bool paused) {
        if (!paused) {
            Restart();
        }
    });
    Restart();
}

void HttpReachabilityVerifier::Restart() {
    StopAllCoroutines();
    if (!Device::Get().IsOnline()) {
        SetStatus(ReachabilityStatus::Offline);
        return;
    }
    if (_status == ReachabilityStatus::Offline) {
        SetStatus(ReachabilityStatus::PendingVerification);
    }
    StartCoroutine(Verify());
}

Routine HttpReachabilityVerifier::Verify() {
    while (true) {
        const HttpResponse response = co_await HttpClient::Get().Fetch({.url = _url}, {.timeout = timeout});
        if (response.status != 200) {
            SetStatus(ReachabilityStatus::Error);
        } else if (Trim(response.body) != _expectedText) {
            SetStatus(ReachabilityStatus::Mismatch);
        } else {
            SetStatus(ReachabilityStatus::NetVerified);
            co_return;
        }
        co_await WaitForSeconds(retryDelay);
    }
}

void HttpReachabilityVerifier::SetStatus(ReachabilityStatus status) {
    if (std::exchange(_status, status) != status) {
        onStatusChanged.Emit(status);
    }
}

} // namespace plinkary
