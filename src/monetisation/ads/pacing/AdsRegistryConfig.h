#pragma once

#include "core/config/BaseDataTable.h"
#include "foundation/json/Serializer.h"
#include "foundation/text/EnumNames.h"

#include <map>
#include <optional>
#include <vector>

namespace plinkary {

struct SessionTrackingTime {
    PV_RECORD(SessionTrackingTime, (), enabled, value)

    bool enabled = false;
    int value = 0;
};

/// When a new ad session begins, and how many are free of interstitials.
struct AdSessionConfig {
    PV_RECORD(AdSessionConfig, (), preventIntersitialInterval, inactiveTime, inactiveBackgroundTime, activeTime)

    int preventIntersitialInterval = 0;
    /// Despite its name, a number of launches.
    SessionTrackingTime inactiveTime;
    /// Seconds in the background, and in the foreground.
    SessionTrackingTime inactiveBackgroundTime, activeTime;
};

enum class ShowingMethod { Sequence, Randomize };
PV_ENUM(ShowingMethod, Sequence, Randomize)

struct AdsSource {
    PV_RECORD(AdsSource, (), name, weight, alwaysGetReward)

    std::string name;
    float weight = 0;
    bool alwaysGetReward = false;
};

/// What one place in the game does about ads.
struct AdPlacementConfig {
    PV_RECORD(AdPlacementConfig, (), name, enabled, interval, rewardId, rewardQuantity, position, showingMethod, meta,
              adsSources)

    struct MetaKeys {
        static constexpr char min_turns[] = "min_turns";
    };

    std::string name;
    bool enabled = false;
    /// Hits for each interstitial.
    int interval = 0;
    std::string rewardId;
    int rewardQuantity = 0;
    /// A banner's "top" or "bottom".
    std::string position;
    ShowingMethod showingMethod = ShowingMethod::Sequence;
    std::map<std::string, std::string> meta;
    std::vector<AdsSource> adsSources;

    /// Throws JsonError when the text is no `T`.
    template <class T>
    T getMeta(const std::string& key, T defaultValue) const {
        const auto found = meta.find(key);
        if (found == meta.end()) {
            return defaultValue;
        }
        if constexpr (std::is_convertible_v<std::string, T>) {
            return found->second;
        } else {
            return Deserialize<T>(found->second);
        }
    }
};

struct EnhanceNetworkConfig {
    PV_RECORD(EnhanceNetworkConfig, (), network, enabled)

    std::string network;
    bool enabled = false;
};

struct AdmobNativeConfig {
    PV_RECORD(AdmobNativeConfig, (), androidAppID, androidAdID, iosAppID, iosAdID, iosBannerAdsID, numPreload)

    std::string androidAppID = "test-app";
    std::string androidAdID = "test-native-unit";
    std::string iosAppID = androidAppID;
    std::string iosAdID = androidAdID;
    std::string iosBannerAdsID;
    int numPreload = 3;
};

/// Everything that can be tuned about ads.
struct AdsRegistryConfig final : BaseDataTable {
    PV_RECORD(AdsRegistryConfig, (BaseDataTable), adsInfoModalEnable, sessionConfig, enhanceNetworks, placements,
              admobNative)

    /// Offers to remove the ads before a profile's first interstitial.
    bool adsInfoModalEnable = false;
    AdSessionConfig sessionConfig;
    std::vector<EnhanceNetworkConfig> enhanceNetworks;
    std::vector<AdPlacementConfig> placements;
    AdmobNativeConfig admobNative;

    /// A tester's switches, which go before the table's when there are any.
    static std::vector<EnhanceNetworkConfig>& DefaultNetworks();
    const std::vector<EnhanceNetworkConfig>& networks() const;

    const AdPlacementConfig* GetPlacementConfig(std::string_view placement) const;
    // A placement without a record is enabled and uses the default source, but never has a banner or an interstitial.
    int GetPlacementInterval(std::string_view placement) const;
    std::string GetBannerPosition(std::string_view placement) const;
    bool IsPlacementEnabled(std::string_view placement) const;
    ShowingMethod GetShowingMethod(std::string_view placement) const;
    /// Never empty.
    std::vector<AdsSource> GetAdsSources(std::string_view placement) const;
};

} // namespace plinkary
