#pragma once

#include "core/saves/IProfileData.h"
#include "foundation/time/DateTime.h"

#include <string>
#include <vector>

namespace plinkary {

/// Holds nothing, but has its place in every profile.
struct UserAccount final : IProfileData {
    PV_RECORD(UserAccount, (IProfileData))
};

/// What this device has told the backend.
struct UserBrainCloud final : IProfileData {
    PV_RECORD(UserBrainCloud, (IProfileData), pushToken, dataVersion,
              (lastEnableMatchMaking, "lastEnableMatchMaking", AsTicks))

    DateTime GetLastEnableMatchMaking() const { return lastEnableMatchMaking; }
    /// Does not save.
    void SetLastEnableMatchMaking(DateTime time) { lastEnableMatchMaking = time; }

    std::string pushToken;
    /// The version of the backend's "profile" copy that this device holds.
    int dataVersion = 0;
    DateTime lastEnableMatchMaking;
};

/// What the social network returned at login.
struct UserFacebookProfile final : IProfileData {
    PV_RECORD(UserFacebookProfile, (IProfileData), user_id, access_token, granted_permissions, avatar, name)

    std::string user_id;
    std::string access_token;
    std::vector<std::string> granted_permissions;
    std::string avatar;
    std::string name;
};

/// What Apple sign-in returned.
struct UserAppleProfile final : IProfileData {
    PV_RECORD(UserAppleProfile, (IProfileData), userId, idToken)

    std::string userId;
    std::string idToken;
};

/// Whether the data-protection consent was given on this install.
struct GlobalGDPR final : IGlobalData {
    PV_RECORD(GlobalGDPR, (IGlobalData), agreedGDPR)

    bool agreedGDPR = false;
};

} // namespace plinkary
