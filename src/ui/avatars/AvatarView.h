#pragma once

#include "core/player/Profile.h"
#include "engine/widgets/Label.h"
#include "ui/avatars/AvatarFrameEvolutionBehavior.h"

namespace plinkary {

class PVGameDatabase;
struct AvatarBadgeData;
struct AvatarFrameData;
struct AvatarImageData;

/// The badge of an avatar, with the player's rank.
class AvatarBadgeBehavior final : public Component {
public:
    void SetupBadge(std::string_view sprite, int rank);

private:
    Child<Label> _rankNumber{this, "avatarRank"};
    Child<Image> _imgSprite{this, "avatarBadgeSprite"};
};

/// One player's avatar: picture, frame, the frame's evolution, badge and rank.
class AvatarView final : public Component {
public:
    /// Keeps the profile, so that the calls below see later changes to it.
    void SetProfile(std::shared_ptr<const Profile> profile);
    void SetProfile(const Profile& profile) { SetProfile(std::make_shared<const Profile>(profile)); }

    void SetImage(const AvatarImageData& imageData);
    /// Leaves the overlay as it is.
    void SetFrame(std::string_view frameId);
    void SetFrame(const AvatarFrameData& frameData);
    void SetBadge(const AvatarBadgeData& badgeData);

    /// From the step before to this one, in about three seconds.
    Routine PlayFrameEvolution(int currentFrameLevel);

private:
    Inject<PVGameDatabase> _database{this};
    Child<Image> _image{this, "avatarImage"};
    Child<Image> _frame{this, "avatarFrame"};
    Child<AvatarBadgeBehavior> _badge{this, "avatarBadge"};
    Child<AvatarFrameEvolutionBehavior> _frameEvolution{this, "avatarEvolution"};

    std::shared_ptr<const Profile> _profile = std::make_shared<const Profile>();
    /// Only the latest request for a picture may fill it.
    int _pictureRequest = 0;
};

} // namespace plinkary
