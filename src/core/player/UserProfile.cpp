/*
 * Changes the local player's profile and saves after each change. The login variants differ only
 * in the method and social id that they pass to Loggin, which fills in missing avatar parts.
 * Loggin leaves the id alone, so Logged can stay false after it.
 */
#include "core/player/UserProfile.h"

#include "foundation/json/Serializer.h"

#include <algorithm>

namespace plinkary {

bool UserProfile::Logged() const {
    return !profile->authName.empty() && profile->authName != AuthName::None && !profile->id.empty();
}

void UserProfile::Loggin(std::string name, std::string avatar, std::string authName, std::string socialId) {
    profile->name = std::move(name);
    profile->avatar = std::move(avatar);
    profile->authName = std::move(authName);
    profile->socialId = std::move(socialId);

    // A Facebook login replaces the picture every time; the other methods keep one that was
    // already chosen.
    if (profile->authName == AuthName::Facebook) {
        profile->AvatarImageId = DefaultAvatar::FacebookImage;
    } else if (profile->AvatarImageId.empty()) {
        profile->AvatarImageId = DefaultAvatar::Image;
    }
    if (profile->AvatarFrameId.empty()) {
        profile->AvatarFrameId = DefaultAvatar::Frame;
    }
    if (profile->AvatarBadgeId.empty()) {
        profile->AvatarBadgeId = DefaultAvatar::Badge;
    }
    // Raises an unset step of 0 to 1 and keeps a higher one.
    profile->AvatarFrameEvolutionStep = std::max(profile->AvatarFrameEvolutionStep, 1);
    Save();
}

void UserProfile::LogginFb(std::string name, std::string avatar, std::string socialId) {
    Loggin(std::move(name), std::move(avatar), AuthName::Facebook, std::move(socialId));
}

void UserProfile::LogginGuest(std::string name, std::string avatar) {
    Loggin(std::move(name), std::move(avatar), AuthName::Anonymous, "");
}

void UserProfile::LoginApple(std::string name, std::string avatar) {
    Loggin(std::move(name), std::move(avatar), AuthName::Apple, "");
}

void UserProfile::Logout() {
    // A new object instead of a cleared one, so whoever still holds the old profile keeps its
    // values.
    profile = std::make_shared<Profile>();
    Save();
}

void UserProfile::AddExperience(float addAmount) {
    profile->userExperience.AddExperience(addAmount);
    Save();
}

std::string UserProfile::ToString() const {
    return Serialize(profile);
}

void UserProfile::OnDeserialized() {
    // A saved null would otherwise leave the pointer empty, and the other methods dereference it
    // unchecked.
    if (!profile) {
        profile = std::make_shared<Profile>();
    }
}

} // namespace plinkary
