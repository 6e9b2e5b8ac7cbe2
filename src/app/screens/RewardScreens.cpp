#include "app/screens/ScreenList.h"

#include "matches/ranks/RankProgressScreen.h"
#include "menus/avatars/AvatarPickerPopup.h"
#include "ui/avatars/FrameEvolutionScreen.h"
#include "ui/rewards/RewardDialog.h"

namespace plinkary {

void AddRewardScreens(UIData& ui) {
    // They fill the screen, and may follow a dialog.
    const UIStyle celebration = UIStyle::On(Layers::Dialogs);
    ui.Add<RewardDialog>("Game.RewardDialog", celebration);
    ui.Add<FrameEvolutionScreen>("Game.FrameEvolutionScreen", celebration);
    // It fades in from nothing, so it may come over two frames.
    ui.Add<RankProgressScreen>("Game.RankProgressScreen", celebration.With(Transitions::FadeIn, {}).MadeLater());

    const UIStyle sheet = UIStyle::On(Layers::Dialogs).With(Transitions::ScreenIn, Transitions::ScreenOut);
    ui.Add<AvatarImagePickerPopup>("Game.AvatarImagePickerPopup", sheet, "AvatarPickerPopup");
    ui.Add<AvatarFramePickerPopup>("Game.AvatarFramePickerPopup", sheet, "AvatarPickerPopup");
    ui.Add<AvatarBadgePickerPopup>("Game.AvatarBadgePickerPopup", sheet, "AvatarPickerPopup");
}

} // namespace plinkary
