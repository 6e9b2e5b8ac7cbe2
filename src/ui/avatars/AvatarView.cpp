/*
 * Puts one avatar together from a profile and the picture, frame and badge tables. SetProfile
 * stores the profile first and then runs the three setters, which read the picture source,
 * evolution step and rank from it. A setter called alone thus mixes the given item with the stored
 * profile.
 */
#include "ui/avatars/AvatarView.h"

#include "core/config/PVGameDatabase.h"
#include "engine/scene/Templates.h"
#include "ui/avatars/AvatarBadges.h"
#include "ui/avatars/AvatarFrameEvolutionHandler.h"
#include "ui/avatars/AvatarFrames.h"
#include "ui/avatars/AvatarImages.h"

namespace plinkary {

void AvatarBadgeBehavior::SetupBadge(std::string_view sprite, int rank) {
    _rankNumber->SetText(std::to_string(rank));
    _imgSprite->SetSource(sprite);
}

void AvatarView::SetProfile(std::shared_ptr<const Profile> profile) {
    // Null becomes a default profile, so the setters can dereference the stored one without a
    // test.
    _profile = profile ? std::move(profile) : std::make_shared<const Profile>();
    SetImage(_database->Get<AvatarImages>()->GetCurrent(*_profile));
    SetFrame(_database->Get<AvatarFrames>()->GetCurrent(*_profile));
    SetBadge(_database->Get<AvatarBadges>()->GetCurrent(*_profile));
}

void AvatarView::SetImage(const AvatarImageData& imageData) {
    // Clears the old picture at once, because the new one may arrive late or not at all.
    _image->SetSource({});
    // Each call takes a new number before asking for the picture. If request 1 is still
    // downloading when request 2 starts, its late result finds 1 against 2 and is dropped.
    const auto onLoaded = [this, request = ++_pictureRequest](const std::string& sprite) {
        if (request == _pictureRequest) {
            _image->SetSource(sprite);
        }
    };
    _database->Get<AvatarImages>()->GetImageSprite(*_profile, imageData, {this, onLoaded});
}

void AvatarView::SetFrame(std::string_view frameId) {
    _frame->SetSource(_database->Get<AvatarFrames>()->GetFrame(frameId).Frame);
}

void AvatarView::SetFrame(const AvatarFrameData& frameData) {
    _frame->SetSource(frameData.Frame);
    // The step comes from the profile, not from the frame, so a frame that is merely tried on
    // shows the step stored there.
    _frameEvolution->SetupFrameEvolutionSprite(_profile->AvatarFrameEvolutionStep);
}

void AvatarView::SetBadge(const AvatarBadgeData& badgeData) {
    _badge->SetupBadge(badgeData.Sprite, _profile->userExperience.currentRank);
}

Routine AvatarView::PlayFrameEvolution(int currentFrameLevel) {
    // Made only now: lists show many avatars, and none of those ever evolves.
    const Handle<AvatarFrameEvolutionHandler> handler = &Instantiate<AvatarFrameEvolutionHandler>(GetNode());
    co_await handler->ShowFrameEvolution(currentFrameLevel, _frameEvolution);
    // The handler's coroutine uses its child nodes until it ends, so the node may go only after
    // the wait above.
    handler->GetNode().Destroy();
}

} // namespace plinkary
