#include "monetisation/ads/debug/PlinkVornAdToggleViewAdapter.h"

#include "core/config/PVGameDatabase.h"
#include "monetisation/ads/InitializeAdsJob.h"

namespace plinkary {

void PlinkVornAdToggleViewAdapter::OnInitializeOnLoad() {
    AdsRegistryConfig::DefaultNetworks() = InitializeAdsJob::GetSavedNetworks();
}

std::map<std::string, bool> PlinkVornAdToggleViewAdapter::Networks() {
    std::map<std::string, bool> networks;
    if (const PVGameDatabase* const database = PVGameDatabase::Instance()) {
        for (const auto& [network, enabled] : database->Get<AdsRegistryConfig>()->networks()) {
            networks[network] = enabled;
        }
    }
    return networks;
}

void PlinkVornAdToggleViewAdapter::Switch(const std::vector<std::string>& names, bool enabled) {
    std::map<std::string, bool> networks = Networks();
    for (const std::string& name : names) {
        if (networks.contains(name)) {
            networks[name] = enabled;
        } else {
            Log::Error("[Ads] {} unfound network: {}", enabled ? "Enable" : "Disable", name);
        }
    }
    std::vector<EnhanceNetworkConfig>& switches = AdsRegistryConfig::DefaultNetworks();
    switches.clear();
    for (const auto& [network, isOn] : networks) {
        switches.push_back({network, isOn});
    }
    InitializeAdsJob::SaveNetworks(switches);
}

} // namespace plinkary
