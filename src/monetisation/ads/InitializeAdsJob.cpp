/*
 * Starts the ad services in a fixed order: it registers and injects them, binds the ads interface,
 * plugs in the mediation source and passes on consent. It also keeps the networks' switches as
 * JSON in the preferences, from where they can be read without the game database.
 */
#include "monetisation/ads/InitializeAdsJob.h"

#include "core/config/PVGameDatabase.h"
#include "core/player/AccountRecords.h"
#include "core/saves/GameData.h"
#include "engine/storage/Preferences.h"
#include "monetisation/ads/AdsTracker.h"
#include "monetisation/ads/AdvertisementManager.h"
#include "monetisation/ads/GameAds.h"
#include "monetisation/ads/sources/AdmobNativeAdManager.h"
#include "monetisation/ads/sources/EnhanceAdsManager.h"

namespace plinkary {

std::vector<EnhanceNetworkConfig> InitializeAdsJob::GetSavedNetworks() {
    try {
        // A key that was never saved reads as "[]" and gives an empty list, without the error
        // logged for unreadable JSON.
        return Deserialize<std::vector<EnhanceNetworkConfig>>(Preferences::Get().GetString(KeyEnhanceNetworks, "[]"));
    } catch (const JsonError& error) {
        Log::Error("[Ads] The saved networks cannot be read: {}", error.what());
        return {};
    }
}

void InitializeAdsJob::SaveNetworks(const std::vector<EnhanceNetworkConfig>& networks) {
    Preferences::Get().SetString(KeyEnhanceNetworks, Serialize(networks));
    Preferences::Get().Save();
}

void InitializeAdsJob::Execute() {
    FindSystem();
    AdvertisementManager& manager = Regis<AdvertisementManager>();
    Regis<AdmobNativeAdManager>();
    AdsTracker& tracker = Regis<AdsTracker>();
    InjectSubSystems();
    Container::Global().Bind<IAds>(std::make_shared<GameAds>());
    tracker.Initialize();

    const auto enhance = std::make_shared<EnhanceAdsManager>();
    enhance->registerEnhanceEvent();
    manager.AddMediation(enhance);
    SaveNetworks(_gameDatabase->Get<AdsRegistryConfig>()->networks());
    // Consent comes last, when the manager already has the mediation added above.
    if (_gameData->GetGlobalData<GlobalGDPR>()->agreedGDPR) {
        manager.GrantGDPR();
    }
}

} // namespace plinkary
