#pragma once

#include "core/player/Profile.h"
#include "core/saves/IProfileData.h"

#include <memory>

namespace plinkary {

/// Who the local player is. Other players can read it. Every operation that changes it saves it.
class UserProfile final : public IProfileData {
public:
    PV_RECORD(UserProfile, (IProfileData), profile, Logged)
    PV_RECORD_TRAITS(PlayerSummaryCloudData)

    /// True once a login has set the method and the backend the id.
    bool Logged() const;

    void Loggin(std::string name, std::string avatar, std::string authName, std::string socialId);
    void LogginFb(std::string name, std::string avatar, std::string socialId);
    void LogginGuest(std::string name, std::string avatar);
    void LoginApple(std::string name, std::string avatar);
    void Logout();
    void AddExperience(float addAmount);
    std::string ToString() const;

    /// Never null. Shared, because matches and screens hold on to it.
    std::shared_ptr<Profile> profile = std::make_shared<Profile>();

private:
    void OnDeserialized();
};

} // namespace plinkary
