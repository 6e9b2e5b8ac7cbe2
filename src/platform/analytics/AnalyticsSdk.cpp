/*
 * Reports the library's start to the analytics sink; a start that throws is logged and leaves the
 * flag unset, so that a later call tries again.
 */
#include "platform/analytics/AnalyticsSdk.h"

#include "engine/device/Device.h"
#include "foundation/Log.h"
#include "platform/analytics/IAnalyticsSink.h"

namespace plinkary {

void AnalyticsSdk::Initialize() {
    if (_initialized) {
        return;
    }
    try {
        AnalyticsServices::Get().sink->Send(_provider, "initialize", "", {{"appVersion", Device::Get().appVersion}});
        _initialized = true;
    } catch (const std::exception& error) {
        Log::Error("The {} library did not start: {}", _provider, error.what());
    }
}

} // namespace plinkary
