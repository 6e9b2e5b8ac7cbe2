/*
 * Fills the picker cells for images, frames and badges. Each SetData first calls Represent, which
 * binds the cell to its table, so that a tap equips the item and any change of the equipped item
 * updates the outline. It then sets the artwork and uses the item's ownership to choose between a
 * plain, a locked and a disabled cell.
 */
#include "menus/avatars/AvatarItemView.h"

#include "backend/cloud/ProfileUpload.h"
#include "backend/players/UserInfoManager.h"
#include "backend/scheduler/BrainCloudSystem.h"
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/exchange/RewardOverlay.h"
#include "core/inventory/IInventory.h"
#include "foundation/json/Json.h"
#include "matches/ranks/Ranks.h"

#include "TranslationKeys/Ranks.h"

namespace plinkary {

template <class Table, class Data>
void AvatarItemView::Represent(const Data& data) {
    GetNode().SetName(data.id);
    _name->SetKey(data.NameLocalizationKey);
    // Each cell hears every change and compares ids, so the newly equipped cell lights up and the
    // former one goes dark without knowing of each other.
    const auto onChanged = [this, id = data.id](const Data& equipped, bool initial) {
        SetSelected(equipped.id == id, initial);
    };
    _database->Get<Table>()->SubscribeWithInit({this, onChanged});
    // The handler keeps its own copy of the data, as the caller's reference need not outlive
    // SetData.
    _button->onClick.Connect(this, [this, data] {
        // The profile is uploaded only if the table accepts the item.
        if (_database->Get<Table>()->SetCurrent(data)) {
            _bcSystem->Request(ProfileUpload());
        }
    });
}

// Ownership is tested before the reward table, so a reward already in the inventory counts as
// owned. What is neither owned nor a reward is taken as locked by rank.
AvatarItemView::Ownership AvatarItemView::OwnershipOf(const AvatarItemData& data) const {
    if (data.AvailableByDefault || _inventory->HasItem(data.id)) {
        return Ownership::Owned;
    }
    return _database->Get<RewardsConfig>()->IsInRewardConfig(data.id) ? Ownership::Reward : Ownership::RankLocked;
}

void AvatarItemView::ShowAsUnavailable() {
    _button->SetInteractable(false);
}

void AvatarItemView::SetupLockIcon(const std::string& itemId) {
    const int rank = _database->Get<Ranks>()->GetRankToUnlockReward(itemId);
    _lock->SetActive(true);
    // A rank of zero or less means that no rank gives the item: the lock still shows, but without
    // text.
    _lock->SetText(rank > 0 ? _localizationSystem->GetString(TranslationKeys::Ranks::rank_format_2, rank) : "");
}

void AvatarItemView::SetSelected(bool selected, bool initial) {
    const float alpha = selected ? 1 : 0;
    // A fade still running would go on changing the alpha against the new one, so it is stopped
    // first.
    _selectionFade.Kill();
    // The initial state is set at once; only later changes fade, over 0.3 seconds.
    if (initial) {
        _selectionOutLine->GetNode().SetAlpha(alpha);
    } else {
        _selectionFade = Tween::Fade(this, _selectionOutLine, alpha, 0.3s);
    }
}

void AvatarImageItemView::SetData(const AvatarImageData& data) {
    Represent<AvatarImages>(data);
    _selectionOutLine->SetSource(data.SelectionOutLine);
    _picture->GetNode().Set("round", true);
    _database->Get<AvatarImages>()->GetImageSprite(*UserInfoManager::MyProfile(), data,
                                                   {_picture.Get(), &Image::SetSource});

    const Ownership ownership = OwnershipOf(data);
    // The Facebook picture has no lock to show: when not owned, it falls through to the next
    // branch and is disabled.
    if (ownership == Ownership::RankLocked && data.id != AvatarImages::Facebook) {
        SetupLockIcon(data.id);
    } else if (ownership != Ownership::Owned) {
        ShowAsUnavailable();
    }
}

void AvatarFrameItemView::SetData(const AvatarFrameData& data) {
    Represent<AvatarFrames>(data);
    _selectionOutLine->SetSource(data.SelectionOutLine);
    _outline->SetSource(data.OutLine);
    _picture->SetSource(data.Frame);
    _evolutionBehavior->SetupFrameEvolutionSprite(AvatarFrames::EvolutionStepOf(data.id));

    const Ownership ownership = OwnershipOf(data);
    // A rank lock leaves the frame's button enabled, while a frame from a reward is disabled.
    if (ownership == Ownership::RankLocked) {
        SetupLockIcon(data.id);
    } else if (ownership == Ownership::Reward) {
        ShowAsUnavailable();
    }
}

void AvatarBadgeItemView::SetData(const AvatarBadgeData& data) {
    Represent<AvatarBadges>(data);
    _picture->SetSource(data.Sprite);

    const Ownership ownership = OwnershipOf(data);
    // Unlike images and frames, a badge that is not owned is disabled in both cases, and a rank
    // lock is added on top.
    if (ownership != Ownership::Owned) {
        ShowAsUnavailable();
    }
    if (ownership == Ownership::RankLocked) {
        SetupLockIcon(data.id);
    }
}

} // namespace plinkary
