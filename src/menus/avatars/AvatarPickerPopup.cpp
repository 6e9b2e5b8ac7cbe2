/*
 * Builds the contents of the three avatar pickers. Each OnShow asks its table for the available
 * items, narrows them where needed, and passes them to Fill, which sets the title and creates one
 * cell per item.
 */
#include "menus/avatars/AvatarPickerPopup.h"

#include "core/config/PVGameDatabase.h"
#include "core/exchange/RewardOverlay.h"
#include "engine/scene/Templates.h"
#include "matches/ranks/Ranks.h"
#include "menus/avatars/AvatarItemView.h"
#include "ui/avatars/IUnavailableFrames.h"

namespace plinkary {

void AvatarPickerPopup::Awake() {
    _closeButton->onClick.Connect(this, &AvatarPickerPopup::Close);
}

// `Cell` must have a SetData that takes `Data`. Cells are appended in the order of `items` and
// none are removed, so the list should be empty beforehand.
template <class Cell, class Data>
void AvatarPickerPopup::Fill(std::string_view titleKey, const std::vector<Data>& items) {
    _title->SetKey(titleKey);
    for (const Data& item : items) {
        Instantiate<Cell>(_listView->Content(), "AvatarItemView").SetData(item);
    }
}

void AvatarImagePickerPopup::OnShow(const Param&) {
    auto images = _database->Get<AvatarImages>()->GetAvailable(*_database->Get<RewardsConfig>());
    // The erasing works on a local vector, so hidden images remain in the table.
    std::erase_if(images, [](const AvatarImageData& image) { return image.Invisible; });
    Fill<AvatarImageItemView>("Avatars.choose_image", images);
}

void AvatarFramePickerPopup::OnShow(const Param&) {
    // Without a provider the list is empty, and no frame is left out.
    const auto leftOut = _unavailableFrames ? _unavailableFrames->GetUnavailableFrames() : std::vector<std::string>();
    const auto frames = _database->Get<AvatarFrames>()->GetAvailable(*_database->Get<RewardsConfig>(), leftOut);
    Fill<AvatarFrameItemView>("Avatars.choose_frame", frames);
}

void AvatarBadgePickerPopup::OnShow(const Param&) {
    // The table receives the rank lookup as a callable, already bound to the Ranks table.
    const auto rankToUnlock = std::bind_front(&Ranks::GetRankToUnlockReward, _database->Get<Ranks>());
    const auto badges = _database->Get<AvatarBadges>()->GetAvailable(*_database->Get<RewardsConfig>(), rankToUnlock);
    Fill<AvatarBadgeItemView>("Avatars.choose_badge", badges);
}

} // namespace plinkary
