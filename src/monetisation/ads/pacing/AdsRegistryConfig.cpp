/*
 * Looks up what the table says about a placement and supplies a default when the placement has no
 * record. The getters all go through GetPlacementConfig, so a name is matched the same way
 * everywhere, and each picks its own fallback. The network list works apart from placements: a
 * tester's process-wide list, when it holds anything, hides the table's list completely.
 */
#include "monetisation/ads/pacing/AdsRegistryConfig.h"

#include "engine/Engine.h"
#include "monetisation/ads/sources/EnhanceAdsManager.h"

#include <limits>

namespace plinkary {
namespace {

struct TesterNetworks {
    std::vector<EnhanceNetworkConfig> list;
};

} // namespace

std::vector<EnhanceNetworkConfig>& AdsRegistryConfig::DefaultNetworks() {
    return ProcessWide<TesterNetworks>().list;
}

const std::vector<EnhanceNetworkConfig>& AdsRegistryConfig::networks() const {
    // The two lists are never merged. An empty tester list means no override, so it cannot be used
    // to ask for no networks.
    return DefaultNetworks().empty() ? enhanceNetworks : DefaultNetworks();
}

const AdPlacementConfig* AdsRegistryConfig::GetPlacementConfig(std::string_view placement) const {
    // The match is exact, and the first of several records with one name wins.
    const auto found = std::ranges::find(placements, placement, &AdPlacementConfig::name);
    // The pointer leads into `placements`, so it must not be kept across a change to that vector.
    return found == placements.end() ? nullptr : &*found;
}

int AdsRegistryConfig::GetPlacementInterval(std::string_view placement) const {
    const AdPlacementConfig* const config = GetPlacementConfig(placement);
    // The largest int stands for an interval that a count of hits does not reach in practice.
    return config ? config->interval : std::numeric_limits<int>::max();
}

std::string AdsRegistryConfig::GetBannerPosition(std::string_view placement) const {
    const AdPlacementConfig* const config = GetPlacementConfig(placement);
    return config ? config->position : "";
}

bool AdsRegistryConfig::IsPlacementEnabled(std::string_view placement) const {
    const AdPlacementConfig* const config = GetPlacementConfig(placement);
    return !config || config->enabled;
}

ShowingMethod AdsRegistryConfig::GetShowingMethod(std::string_view placement) const {
    const AdPlacementConfig* const config = GetPlacementConfig(placement);
    return config ? config->showingMethod : ShowingMethod::Sequence;
}

std::vector<AdsSource> AdsRegistryConfig::GetAdsSources(std::string_view placement) const {
    const AdPlacementConfig* const config = GetPlacementConfig(placement);
    std::vector<AdsSource> sources = config ? config->adsSources : std::vector<AdsSource>();
    // Works on a copy, so the table keeps its nameless entries. A list with nothing but such
    // entries ends up empty and gets the default source below.
    std::erase_if(sources, [](const AdsSource& source) { return source.name.empty(); });
    if (sources.empty()) {
        sources.push_back({.name = EnhanceAdsManager::NAME, .weight = 1});
    }
    return sources;
}

} // namespace plinkary
