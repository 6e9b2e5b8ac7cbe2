/*
 * Generates the experience table before the player's rank and experience are checked, as the check
 * relies on it, and then saves the corrected profile.
 */
#include "matches/ranks/InitializeRankConfigJob.h"

#include "core/config/PVGameDatabase.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "matches/ranks/Ranks.h"

namespace plinkary {

void InitializeRankConfigJob::Execute() {
    _database->Get<Ranks>()->GenerateAllXpRequired();
    const auto userProfile = _gameData->GetProfileData<UserProfile>();
    userProfile->profile->userExperience.CheckRankAndExperience();
    userProfile->Save();
}

} // namespace plinkary
