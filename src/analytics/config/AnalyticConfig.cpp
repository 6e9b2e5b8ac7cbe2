/*
 * Answers questions about the analytics table by searching its lists from the front, so that the
 * first matching entry decides.
 */
#include "analytics/config/AnalyticConfig.h"

#include <algorithm>

namespace plinkary {

std::string AnalyticNetwork::GetId(std::string_view platform) const {
    const auto found = std::ranges::find(ids, platform, &AnalyticID::platform);
    return found == ids.end() ? std::string() : found->id;
}

bool AnalyticConfig::IsEnable(std::string_view provider) const {
    const AnalyticNetwork* const network = GetAnalyticConfig(provider);
    return network && network->enabled;
}

const AnalyticNetwork* AnalyticConfig::GetAnalyticConfig(std::string_view provider) const {
    const auto found = std::ranges::find(networks, provider, &AnalyticNetwork::provider);
    // Points into `networks`, so it is valid only until that vector changes.
    return found == networks.end() ? nullptr : &*found;
}

std::vector<std::string> AnalyticConfig::GetDisabledNetworks() const {
    // Goes entry by entry, so a provider listed twice and disabled in both is named twice.
    std::vector<std::string> disabled;
    for (const AnalyticNetwork& network : networks) {
        if (!network.enabled) {
            disabled.push_back(network.provider);
        }
    }
    return disabled;
}

} // namespace plinkary
