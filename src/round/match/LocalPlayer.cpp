/*
 * Looks the id up in the profile data on each call, so it follows a login.
 */
#include "round/match/LocalPlayer.h"

#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"

namespace plinkary {

std::string LocalPlayerId() {
    const GameData& gameData = GameData::Instance();
    return gameData.IsProfileDataLoaded() ? gameData.GetProfileData<UserProfile>()->profile->id : "";
}

} // namespace plinkary
