#pragma once

#include "ui/avatars/AvatarCatalogue.h"

namespace plinkary {

struct AvatarImageData final : AvatarItemData {
    PV_RECORD(AvatarImageData, (AvatarItemData), SelectionOutLine, Image, Downloadable, Invisible)

    std::string SelectionOutLine;
    std::string Image;
    /// The player's picture on the social network is shown in place of `Image`.
    bool Downloadable = false;
    /// Never listed in the picker.
    bool Invisible = false;
};

/// The pictures that an avatar can have.
class AvatarImages final : public AvatarCatalogue<AvatarImageData, &Profile::AvatarImageId> {
public:
    PV_RECORD(AvatarImages, (AvatarTable), items)

    /// Gets a picture id: at once, after a download, or never when that fails.
    using OnSprite = Callback<const std::string&>;

    static constexpr std::string_view Facebook = DefaultAvatar::FacebookImage;
    static constexpr std::string_view Anonymous = DefaultAvatar::Image;

    static bool IsImageId(std::string_view id) { return id.starts_with("AvatarImage"); }
    static void Unlock(const std::string& id);
    static void DownloadFacebookAvatar(const std::string& userId, OnSprite callback);

    const AvatarImageData& MyImage() const { return GetCurrent(MyProfile()); }
    /// The picker's order: owned, then to be won, then the rest.
    std::vector<AvatarImageData> GetAvailable(const RewardsConfig& rewards) const;

    void GetCurrentSprite(const Profile& profile, OnSprite callback) const;
    void GetImageSprite(const Profile& profile, const AvatarImageData& imageData, OnSprite callback) const;
};

} // namespace plinkary
