#pragma once

#include "engine/Time.h"
#include "foundation/json/Record.h"
#include "platform/ads/IAdSdk.h"

#include <vector>

namespace plinkary {

/// One set of the mediation service's ad units.
struct MopubConfiguration {
    PV_RECORD(MopubConfiguration, (), bannerId, interstitialId, rewardedId, nativeId, logging)

    std::string bannerId;
    std::string interstitialId;
    std::string rewardedId;
    std::string nativeId;
    bool logging = false;

    const std::string& IdOf(AdType type) const;
};

/// The ad library's settings, from "ads/JAQConfiguration.json" in the read-only data.
struct JAQConfiguration {
    PV_RECORD(JAQConfiguration, (), autoInitialized, retryWaitTimes, bannerPosition, stagingIOS, stagingAndroid,
              productionIOS, productionAndroid)

    bool autoInitialized = true;
    /// After the first, second... failed load in a row. The last one holds from then on.
    std::vector<Seconds> retryWaitTimes = {30s, 60s, 90s, 180s};
    BannerPosition bannerPosition = BannerPosition::BottomCenter;
    MopubConfiguration stagingIOS, stagingAndroid, productionIOS, productionAndroid;

    /// The defaults when there is no such file, and nothing when it cannot be read.
    static std::optional<JAQConfiguration> Load();

    /// The set for this device and build.
    const MopubConfiguration& MopubConfig() const;
};

/// The attribution ids that an iPhone build lists in its manifest.
struct SKAdNetworkConfig {
    PV_RECORD(SKAdNetworkConfig, (), skAdNetworkIdAssets)

    std::vector<std::string> skAdNetworkIdAssets;
};

} // namespace plinkary
