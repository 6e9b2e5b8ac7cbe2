#pragma once

#include "core/player/UserExperience.h"

#include <string>

namespace plinkary {

/// The values of `Profile::authName`.
namespace AuthName {
inline constexpr char None[] = "None";
inline constexpr char Facebook[] = "Facebook";
inline constexpr char Apple[] = "Apple";
inline constexpr char Anonymous[] = "Anonymous";
} // namespace AuthName

/// The parts of the avatar that every player starts with.
namespace DefaultAvatar {
inline constexpr char Image[] = "AvatarImage_Anonymous";
inline constexpr char FacebookImage[] = "AvatarImage_Facebook";
inline constexpr char Frame[] = "AvatarFrame_White";
inline constexpr char Badge[] = "AvatarBadge_None";
} // namespace DefaultAvatar

/// The summary of one player: the local one, an opponent, a friend, a leaderboard row or a bot.
struct Profile {
    PV_RECORD(Profile, (), id, name, avatar, v5Id, socialId, authName, multiplayerVersion, AvatarImageId, AvatarFrameId,
              AvatarBadgeId, AvatarFrameEvolutionStep, userExperience, CountryCode, IsUnlockPageTournament,
              IsUnlockPageStoryMode, IsUnlockPageTimeTrial)

    static constexpr int NameMaxLen = 30;

    /// The name, cut with "..." to at most `maxLength` UTF-16 units.
    std::string GetDisplayName(int maxLength = NameMaxLen) const;
    bool IsNonUS() const;
    bool SameVersusVersion(const Profile& other) const { return multiplayerVersion == other.multiplayerVersion; }

    /// The backend's profile id.
    std::string id;
    std::string name;
    /// The address of the player's picture on the social network.
    std::string avatar;
    /// The user id at the game server.
    std::string v5Id;
    std::string socialId;
    std::string authName = AuthName::None;
    std::string multiplayerVersion;
    std::string AvatarImageId;
    std::string AvatarFrameId;
    std::string AvatarBadgeId;
    int AvatarFrameEvolutionStep = 1;
    UserExperience userExperience;
    std::string CountryCode;
    bool IsUnlockPageTournament = false;
    bool IsUnlockPageStoryMode = false;
    bool IsUnlockPageTimeTrial = false;
};

} // namespace plinkary
