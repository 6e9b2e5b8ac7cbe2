#pragma once

#include "engine/Object.h"
#include "platform/connectivity/IReachabilityVerifier.h"

namespace plinkary {

/// Fetches a page whose text is known, so that a captive portal's answer does not pass for the internet. It checks
/// when the network changes and when the app comes back, and keeps trying until it gets through.
class HttpReachabilityVerifier final : public Object, public IReachabilityVerifier {
public:
    HttpReachabilityVerifier(std::string url, std::string expectedText)
        : _url(std::move(url)), _expectedText(std::move(expectedText)) {}

    void Start() override;
    ReachabilityStatus Status() const override { return _status; }

private:
    void Restart();
    Routine Verify();
    void SetStatus(ReachabilityStatus status);

    std::string _url;
    std::string _expectedText;
    ReachabilityStatus _status = ReachabilityStatus::PendingVerification;
    bool _started = false;
};

} // namespace plinkary
