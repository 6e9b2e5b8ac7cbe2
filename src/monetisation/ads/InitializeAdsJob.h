#pragma once

#include "monetisation/ads/pacing/AdsRegistryConfig.h"
#include "ui/startup/BaseInitSubSystemJob.h"

namespace plinkary {

class GameData;
class PVGameDatabase;

/// Adds the ad services, gives the manager its source, and hands over the player's consent.
class InitializeAdsJob final : public BaseInitSubSystemJob {
public:
    static constexpr char KeyEnhanceNetworks[] = "enhance_networks";

    /// The networks' switches as last applied. Empty when they cannot be read.
    static std::vector<EnhanceNetworkConfig> GetSavedNetworks();
    static void SaveNetworks(const std::vector<EnhanceNetworkConfig>& networks);

private:
    void Execute() override;

    Inject<GameData> _gameData{this};
    Inject<PVGameDatabase> _gameDatabase{this};
};

} // namespace plinkary
