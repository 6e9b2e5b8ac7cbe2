#include "backend/players/AvatarInitJob.h"

#include "backend/cloud/ProfileUpload.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "foundation/Log.h"
#include "gameserver/NativeUtilities.h"

namespace plinkary {

void AvatarInitJob::Execute() {
    const auto userProfile = _gameData->GetProfileData<UserProfile>();
    Profile& profile = *userProfile->profile;
    bool changed = false;
    const auto fill = [&changed](std::string& id, const char* fallback) {
        if (id.empty()) {
            id = fallback;
            changed = true;
        }
    };

    fill(profile.AvatarImageId, profile.socialId.empty() ? DefaultAvatar::Image : DefaultAvatar::FacebookImage);
    fill(profile.AvatarFrameId, DefaultAvatar::Frame);
    fill(profile.AvatarBadgeId, DefaultAvatar::Badge);
    // Step 1 is no change: most profiles stay on it, and an upload at every start would overwrite a cloud copy that
    // start-up has failed to read.
    if (profile.AvatarFrameEvolutionStep < 1) {
        profile.AvatarFrameEvolutionStep = 1;
        changed = true;
    }
    if (const std::string country = NativeUtilities::GetCountryCode(); country != profile.CountryCode) {
        Log::Info("Country Code updating: {}", country);
        profile.CountryCode = country;
        changed = true;
    }

    if (changed) {
        userProfile->Save();
        _bcSystem->Request(ProfileUpload());
    }
}

} // namespace plinkary
