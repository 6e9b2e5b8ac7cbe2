/*
 * Registers the screens that several parts of the game share: background, cover, standard dialogs
 * and toasts. Screens that should behave alike take one style value, so a change to it reaches the
 * whole group.
 */
#include "app/screens/ScreenList.h"

#include "ui/dialogs/BonusPointInfoDialog.h"
#include "ui/dialogs/StandardConfirmDialog.h"
#include "ui/dialogs/StandardInformationDialog.h"
#include "ui/dialogs/StandardInputDialog.h"
#include "ui/dialogs/StandardInputScreen.h"
#include "ui/dialogs/WaitingCover.h"
#include "ui/dialogs/WaitingDialog.h"
#include "ui/screens/BackgroundScreen.h"
#include "ui/screens/BaseCover.h"
#include "ui/screens/ChattingScreen.h"
#include "ui/screens/RewardScreen.h"
#include "ui/toasts/Notification.h"

namespace plinkary {

void AddCommonScreens(UIData& ui) {
    // This name and "SceneCover" are repeated in listCommonUI in ScreenList.cpp, so they must
    // change together.
    ui.Add<BackgroundScreen>("Game.BackgroundScreen", UIStyle::On(Layers::Background));
    // The overlay has order 200, far above toasts at 40, so the cover hides the other layers while
    // a scene changes. The LoadingCover made in AddContentScenes finds it by this name.
    ui.Add<BaseCover>("SceneCover", UIStyle::On(Layers::Overlay), "SceneCover");
    ui.Add<ChattingScreen>("Game.ChattingScreen", UIStyle::Screen());
    ui.Add<RewardScreen>("Game.RewardScreen", UIStyle::Screen());

    const UIStyle standardDialog = UIStyle::Dialog().SelfAnimated();
    ui.Add<StandardConfirmDialog>("Game.StandardConfirmDialog", standardDialog);
    ui.Add<ConfirmDeleteAccountDialog>("Game.ConfirmDeleteAccountDialog", standardDialog);
    ui.Add<StandardInformationDialog>("Game.StandardInformationDialog", standardDialog);
    ui.Add<StandardInputDialog>("Game.StandardInputDialog", standardDialog);
    ui.Add<WaitingDialog>("Game.WaitingDialog", standardDialog);
    // "StandardInput" is a different class from "Game.StandardInputDialog" above, so the two names
    // must not be mixed up.
    ui.Add<StandardInputScreen>("StandardInput", UIStyle::Dialog());
    ui.Add<BonusPointInfoDialog>("Game.BonusPointInfoDialog", UIStyle::Dialog());
    // Among the dialogs, so that an error raised during the wait lies above it and can be answered.
    ui.Add<WaitingCover>("WaitingCover", UIStyle::On(Layers::Dialogs).With(Transitions::FadeIn, Transitions::FadeOut));

    // Toasts have order 40 and dialogs 30, so a notice still shows over an open dialog.
    const UIStyle toast = UIStyle::On(Layers::Toasts);
    ui.Add<Notification>("Game.Notification", toast);
    ui.Add<NotificationMultiplayer>("Game.NotificationMultiplayer", toast);
    ui.Add<NotificationReward>("Game.NotificationReward", toast);
    ui.Add<NotificationWithAvatar>("Game.NotificationWithAvatar", toast);
    ui.Add<NotificationDuplicateAnswer>("Game.NotificationDuplicateAnswer", toast);
}

} // namespace plinkary
