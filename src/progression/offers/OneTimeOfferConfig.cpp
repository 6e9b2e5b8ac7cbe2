/*
 * Picks the offer for a play day and answers whether an offer has been claimed.
 */
#include "progression/offers/OneTimeOfferConfig.h"

#include <algorithm>

namespace plinkary {

std::optional<OneTimeOfferItemConfig> OneTimeOfferConfig::GetItemConfig(int dayPlayed) const {
    std::vector<const OneTimeOfferItemConfig*> sorted;
    for (const OneTimeOfferItemConfig& config : configs) {
        sorted.push_back(&config);
    }
    // The sort must be stable, because the last match wins below. With offers for days 1, 3 and 3,
    // day 5 gives the second one listed for day 3, and day 0 gives none.
    std::ranges::stable_sort(sorted, {}, &OneTimeOfferItemConfig::daysPlayed);
    const OneTimeOfferItemConfig* found = nullptr;
    for (const OneTimeOfferItemConfig* const config : sorted) {
        if (config->daysPlayed <= dayPlayed) {
            found = config;
        }
    }
    return found ? std::optional(*found) : std::nullopt;
}

bool OneTimeOfferUserData::IsClaimed(std::string_view offerEventId) const {
    return std::ranges::find(claimedEventIds, offerEventId) != claimedEventIds.end();
}

} // namespace plinkary
