/*
 * Decides where an avatar's picture comes from and hands it to a callback. The profile's own
 * avatar field, the social network and the table's image are tried in that order. The rest unlocks
 * pictures and sorts them for the picker.
 */
#include "ui/avatars/AvatarImages.h"

#include "content/images/ImageLoader.h"
#include "core/inventory/UserInventory.h"
#include "core/saves/GameData.h"
#include "foundation/Settings.h"
#include "foundation/net/Url.h"
#include "foundation/text/Encoding.h"

namespace plinkary {

void AvatarImages::Unlock(const std::string& id) {
    const auto inventory = GameData::Instance().GetProfileData<UserInventory>();
    // A picture has no evolution step, so a repeated unlock changes nothing and skips the save.
    if (!inventory->Contains(id)) {
        inventory->inventoryQuantities[id] = 1;
        inventory->Save();
    }
}

void AvatarImages::DownloadFacebookAvatar(const std::string& userId, OnSprite callback) {
    const std::string host = Settings::Get("socialGraphHost");
    // The id is encoded so that a character such as a slash or question mark in it cannot alter
    // the path or query.
    ImageLoader::Download("https://" + host + "/" + PercentEncode(userId) + "/picture?type=large", std::move(callback));
}

std::vector<AvatarImageData> AvatarImages::GetAvailable(const RewardsConfig& rewards) const {
    return SortedBy([&](const AvatarImageData& image) { return StandingOf(image, rewards); });
}

void AvatarImages::GetCurrentSprite(const Profile& profile, OnSprite callback) const {
    GetImageSprite(profile, GetCurrent(profile), std::move(callback));
}

void AvatarImages::GetImageSprite(const Profile& profile, const AvatarImageData& imageData, OnSprite callback) const {
    // The avatar field counts only while the profile names no picture. In that case imageData is
    // ignored, whichever picture was passed.
    if (profile.AvatarImageId.empty() && !profile.avatar.empty()) {
        ImageLoader::Download(ToAvatarUrl(profile.avatar, {}), std::move(callback));
    } else if (imageData.Downloadable && !profile.socialId.empty()) {
        DownloadFacebookAvatar(profile.socialId, std::move(callback));
    } else {
        // This branch calls back before the method returns, unlike a download, so callers must be
        // ready for the result when they make the call.
        callback(imageData.Image);
    }
}

} // namespace plinkary
