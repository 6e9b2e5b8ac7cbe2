#pragma once

#include "ui/avatars/AvatarCatalogue.h"

namespace plinkary {

struct AvatarBadgeData final : AvatarItemData {
    PV_RECORD(AvatarBadgeData, (AvatarItemData), Sprite)

    std::string Sprite;
};

/// The badges that an avatar can have.
class AvatarBadges final : public AvatarCatalogue<AvatarBadgeData, &Profile::AvatarBadgeId> {
public:
    PV_RECORD(AvatarBadges, (AvatarTable), items)

    /// The rank that gives an item; negative when none does.
    using RankToUnlock = std::function<int(const std::string&)>;

    static constexpr std::string_view Default = DefaultAvatar::Badge;

    static bool IsBadgeId(std::string_view id) { return id.starts_with("AvatarBadge"); }
    /// Gives the player every badge.
    void Unlock() const;

    const AvatarBadgeData& MyBadge() const { return GetCurrent(MyProfile()); }
    /// The picker's order: owned, then to be won, then those of ranks from the lowest up, then the rest.
    std::vector<AvatarBadgeData> GetAvailable(const RewardsConfig& rewards, const RankToUnlock& rankToUnlock) const;
};

} // namespace plinkary
