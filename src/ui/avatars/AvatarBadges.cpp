/*
 * Grants every badge through the player's inventory and orders them for the picker with one sort
 * key made of ownership, rewards and rank.
 */
#include "ui/avatars/AvatarBadges.h"

#include "core/inventory/UserInventory.h"
#include "core/saves/GameData.h"

#include <tuple>

namespace plinkary {

void AvatarBadges::Unlock() const {
    const auto inventory = GameData::Instance().GetProfileData<UserInventory>();
    for (const AvatarBadgeData& badge : items) {
        // This overload looks at inventory entries alone, so badges that are available by default
        // get an entry too, and an existing quantity is kept.
        if (!inventory->Contains(badge.id)) {
            inventory->inventoryQuantities[badge.id] = 1;
        }
    }
    inventory->Save();
}

std::vector<AvatarBadgeData> AvatarBadges::GetAvailable(const RewardsConfig& rewards,
                                                        const RankToUnlock& rankToUnlock) const {
    return SortedBy([&](const AvatarBadgeData& badge) {
        const Standing standing = StandingOf(badge, rewards);
        const int rank = standing == Standing::Locked ? rankToUnlock(badge.id) : 0;
        // False sorts before true, so a negative rank goes after the real ones: locked badges of
        // ranks 5, -1 and 2 come out as 2, 5, -1.
        return std::tuple(standing, rank < 0, rank);
    });
}

} // namespace plinkary
