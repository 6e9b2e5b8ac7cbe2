#pragma once

#include "core/config/BaseDataTable.h"
#include "core/saves/IProfileData.h"

#include <cstdint>
#include <optional>

namespace plinkary {

/// One item of an offer's bundle. The id may be a placeholder that stands for the player's favourite item.
struct OneTimeOfferItemData {
    PV_RECORD(OneTimeOfferItemData, (), itemId, quantity)

    std::string itemId;
    int quantity = 0;
};

/// One offer: a bundle for a store product, or for free when `productId` is empty.
struct OneTimeOfferItemConfig {
    PV_RECORD(OneTimeOfferItemConfig, (), daysPlayed, offerEventId, title, offerItems, discountLabel, productId,
              firstLaunchInterval, durationBetweenShow, maxShowCount, infoLabel)

    bool IsFree() const { return productId.empty(); }

    /// The offer applies from this many days played on.
    int daysPlayed = 0;
    std::string offerEventId;
    /// Text ids; the labels may be empty for none.
    std::string title;
    std::vector<OneTimeOfferItemData> offerItems;
    std::string discountLabel;
    std::string productId;
    /// Menu entries, counted from the first completed round, before the first show.
    int firstLaunchInterval = 0;
    /// Hours.
    float durationBetweenShow = 0;
    int maxShowCount = 0;
    std::string infoLabel;
};

/// The offers by the days that the player has played.
struct OneTimeOfferConfig final : BaseDataTable {
    PV_RECORD(OneTimeOfferConfig, (BaseDataTable), configs)

    /// The latest offer that has started by that day; offers of one day keep their list order.
    std::optional<OneTimeOfferItemConfig> GetItemConfig(int dayPlayed) const;

    std::vector<OneTimeOfferItemConfig> configs;
};

/// Which offers the player has taken, and how often the current one has been shown.
class OneTimeOfferUserData final : public IProfileData {
public:
    PV_RECORD(OneTimeOfferUserData, (IProfileData), claimedEventIds, lastShowTimeString, firstLaunchTriggeredCount,
              popupShowCount, currentOfferId, LastShownTime)

    bool IsClaimed(std::string_view offerEventId) const;

    std::vector<std::string> claimedEventIds;
    /// Kept for older saves; nothing reads it.
    std::string lastShowTimeString;
    /// Menu entries since the last claim.
    int firstLaunchTriggeredCount = 0;
    /// Shows of the current offer.
    int popupShowCount = 0;
    std::optional<std::string> currentOfferId;
    /// Ticks of the game's clock at the first show or the last refusal; -1 before any show and after a claim.
    std::int64_t LastShownTime = -1;
};

} // namespace plinkary
