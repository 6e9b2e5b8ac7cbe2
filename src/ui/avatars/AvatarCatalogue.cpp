/*
 * Answers what the local player owns and wears from the saved inventory and user profile, for the
 * tables of pictures, frames and badges alike.
 */
#include "ui/avatars/AvatarCatalogue.h"

#include "core/exchange/RewardOverlay.h"
#include "core/inventory/UserInventory.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"

namespace plinkary {

bool AvatarTable::Contains(const std::string& id) {
    return GameData::Instance().GetProfileData<UserInventory>()->Contains(id);
}

AvatarTable::Standing AvatarTable::StandingOf(const AvatarItemData& data, const RewardsConfig& rewards) {
    // Ownership is tested first, so an owned item that is also a reward counts as Owned.
    if (Contains(data)) {
        return Standing::Owned;
    }
    return rewards.IsInRewardConfig(data.id) ? Standing::Reward : Standing::Locked;
}

// Gives the live profile, not a copy: SetCurrent writes through this reference and then calls
// SaveMyProfile.
Profile& AvatarTable::MyProfile() {
    return *GameData::Instance().GetProfileData<UserProfile>()->profile;
}

void AvatarTable::SaveMyProfile() {
    GameData::Instance().GetProfileData<UserProfile>()->Save();
}

} // namespace plinkary
