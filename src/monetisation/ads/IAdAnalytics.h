#pragma once

#include "foundation/collections/OrderedMap.h"
#include "platform/ads/IAdSdk.h"

namespace plinkary {

/// The payload of the events in `GameEvent::Ads`.
using AdImpression = OrderedMap<std::string, std::string>;

/// What ads need of analytics. While nothing is bound, nothing is reported.
class IAdAnalytics {
public:
    virtual ~IAdAnalytics() = default;

    virtual void LogShowAds(AdType adType, const std::string& adLocation, const std::string& adID,
                            const std::string& adProvider) = 0;
};

} // namespace plinkary
