/*
 * Brings up dialogs, screens and notifications from the console, with contents taken from
 * registered variables. A command checks its services, turns its variables into the data that a
 * dialog or notification takes, and passes that to the UI manager, the in-game notification system
 * or the local notification manager. Some variables come with a method that lists their choices.
 * Both in-game notification commands draw icons from NotificationIconPool. Button and tap handlers
 * are methods of the command object, so it must still exist when the player answers.
 */
#include "tools/console/commands/DialogCommands.h"

#include "backend/notifications/LocalNotificationManager.h"
#include "core/config/PVGameDatabase.h"
#include "core/inventory/ItemTables.h"
#include "core/saves/GameData.h"
#include "engine/device/Device.h"
#include "foundation/Random.h"
#include "foundation/Settings.h"
#include "foundation/crypto/Tokens.h"
#include "foundation/time/DeviceClock.h"
#include "progression/dailybonus/DailyLoginBonusUserData.h"
#include "round/categories/CategoryDB.h"
#include "round/powerups/PowerUpType.h"
#include "tools/console/DebugConsole.h"
#include "ui/avatars/AvatarFrames.h"
#include "ui/avatars/FrameEvolutionScreen.h"
#include "ui/dialogs/StandardConfirm.h"
#include "ui/dialogs/StandardConfirmDialog.h"
#include "ui/dialogs/StandardInformation.h"
#include "ui/dialogs/StandardInformationDialog.h"
#include "ui/manager/UIManager.h"
#include "ui/toasts/InGameNotificationSystem.h"

namespace plinkary {

// NotificationMultiCommand steps through these types with i % 4, so a fifth type would not be
// reached there until that number changes too.
PV_ENUM(NotificationType, Default, Multiplayer, Reward, WithAvatar)
PV_ENUM(NotificationCommand::ActionTypes, ShowDialog, ConsoleLog, OpenGoogle)

namespace {

constexpr char TappedText[] = "You've tapped a notification";

// Turns the None choice into an empty string, so that a dialog gets no text instead of the
// placeholder. Other values pass unchanged.
std::string OrEmpty(const std::string& value) {
    return value == StandardConfirmDialogCommand::None ? std::string() : value;
}

std::vector<std::string> SampleMessages() {
    return {"None", "Tavrin would like to connect", "The question we are asking the user",
            "Something that you should know about happened"};
}

} // namespace

// Gathers icon names from the virtual goods, and turns to the categories only if no goods have an
// image. Null entries and empty names are skipped, but duplicates stay, so an image shared by two
// goods has two places in a draw. The result can be empty, and callers must test for that before
// they pick from it.
std::vector<std::string> NotificationIconPool(const PVGameDatabase& database) {
    std::vector<std::string> pool;
    for (const auto& item : database.Get<VirtualGoods>()->virtualGoods) {
        if (item && !item->image.empty()) {
            pool.push_back(item->image);
        }
    }
    if (pool.empty()) {
        for (const auto& category : database.Get<CategoryDB>()->categories) {
            if (category && !category->icon.empty()) {
                pool.push_back(category->icon);
            }
        }
    }
    return pool;
}

void EnjoyDialogCommand::Execute() {
    if (HasServices(_uiManager)) {
        _uiManager->Show("Game.EnjoyDialog");
        // The console is hidden once the dialog has been requested, so that it does not stay in
        // front of it.
        DebugConsole::Get().Hide();
    }
}

void IDFAConsentDialogCommand::Execute() {
    if (HasServices(uiManager)) {
        uiManager->Show("Game.IDFAScreen");
    }
}

void PowerUpExplainDialogCommand::Execute() {
    if (HasServices(uiManager)) {
        // The extra argument goes along to the dialog and tells it which power-up to explain; here
        // that is always FreeAnswer.
        uiManager->Show("Game.PowerUpExplainDialog", PowerUpType::FreeAnswer);
    }
}

StandardConfirmDialogCommand::StandardConfirmDialogCommand() : DebugCommand("Dialogs/Standard Confirm") {
    // The third argument names the method that supplies the choices for the field, so each list
    // can be changed without touching Execute.
    Variable("header", header, &StandardConfirmDialogCommand::ValuesHeader);
    Variable("icon", icon, &StandardConfirmDialogCommand::ValuesIcon);
    Variable("message", message, &StandardConfirmDialogCommand::ValuesMessage);
}

std::vector<std::string> StandardConfirmDialogCommand::ValuesHeader() const {
    return {None, "Standard Confirm", "Request Friend", "Standard Information"};
}

std::vector<std::string> StandardConfirmDialogCommand::ValuesIcon() const {
    return {None, "user", "trophy", "shopping-cart", "settings", "home"};
}

std::vector<std::string> StandardConfirmDialogCommand::ValuesMessage() const {
    return SampleMessages();
}

void StandardConfirmDialogCommand::Execute() {
    if (!HasServices(_uiManager)) {
        return;
    }
    // Header, message and icon each go through OrEmpty, so any of them can be left out on its own.
    // The dialog reports the answer to Accepted or Rejected on this object.
    _uiManager->Show<StandardConfirmDialog>(
        StandardConfirm{.header = OrEmpty(header),
                        .message = OrEmpty(message),
                        .iconName = OrEmpty(icon),
                        .onAccept = {this, &StandardConfirmDialogCommand::Accepted},
                        .onReject = {this, &StandardConfirmDialogCommand::Rejected}});
    DebugConsole::Get().RequestVisibility(true);
}

StandardInformationDialogCommand::StandardInformationDialogCommand() : DebugCommand("Dialogs/Standard Information") {
    Variable("title", title, &StandardInformationDialogCommand::ValuesTitle);
    Variable("message", message, &StandardInformationDialogCommand::ValuesMessage);
    Variable("displayIcon", displayIcon);
    Variable("displayButton", displayButton);
    Variable("autoCloseTime", autoCloseTime, &StandardInformationDialogCommand::AutoCloseTime);
}

std::vector<std::string> StandardInformationDialogCommand::ValuesTitle() const {
    return {None, "Information", "Error", "Warning", "Caution"};
}

std::vector<std::string> StandardInformationDialogCommand::ValuesMessage() const {
    return SampleMessages();
}

std::vector<std::string> StandardInformationDialogCommand::AutoCloseTime() const {
    return {"10", "15", "20", "25"};
}

void StandardInformationDialogCommand::Execute() {
    if (!HasServices(_uiManager)) {
        return;
    }
    // The title and message take the same route through OrEmpty as in the confirm dialog.
    // autoCloseTime is a plain number of seconds until it is turned into a duration here.
    _uiManager->Show<StandardInformationDialog>(StandardInformation{.title = OrEmpty(title),
                                                                    .message = OrEmpty(message),
                                                                    .displayIcon = displayIcon,
                                                                    .displayButton = displayButton,
                                                                    .timeAppear = Seconds(autoCloseTime)});
    DebugConsole::Get().RequestVisibility(true);
}

void DailyLoginBonusDialogCommand::Execute() {
    if (!HasServices(_uiManager, _gameData)) {
        return;
    }
    // The two flags are independent, so the record can be reset without the dialog, or the dialog
    // shown without a reset. With both set, the reset runs first and the dialog opens after the
    // record has been updated.
    if (resetTime) {
        const auto record = _gameData->GetProfileData<DailyLoginBonusUserData>();
        // Must come before the update, so that UpdateContinuousLoginDay meets a zeroed check day
        // and not the one stored earlier.
        record->lastDayCheck = 0;
        record->UpdateContinuousLoginDay();
    }
    if (showDialog) {
        _uiManager->Show("Game.DailyLoginBonus");
    }
    DebugConsole::Get().Hide();
}

NotificationCommand::NotificationCommand() : DebugCommand("Notification/Show") {
    Variable("notificationType", notificationType);
    Variable("title", title);
    Variable("message", message);
    Variable("timeToLive", timeToLive);
    Variable("showIcon", showIcon);
    Variable("useDefaultIcon", useDefaultIcon);
    Variable("avatarUrl", avatarUrl);
    Variable("action", action);
}

void NotificationCommand::Execute() {
    if (!HasServices(_igNotification, _database)) {
        return;
    }
    // Stays empty when showIcon is off or when the pool has nothing to offer; the notification is
    // shown either way.
    std::string icon;
    if (showIcon) {
        const std::vector<std::string> pool = NotificationIconPool(*_database);
        if (!pool.empty()) {
            // The index relies on an exclusive upper bound: with three icons the valid positions
            // are 0, 1 and 2. An empty pool has no valid position, hence the test before it.
            icon = pool[Random::Range(0, static_cast<int>(pool.size()))];
        }
    }
    _igNotification->Show(notificationType, NotificationData{.message = message,
                                                             .title = title,
                                                             .icon = icon,
                                                             .onTap = {this, &NotificationCommand::OnTap},
                                                             .timeToLive = Seconds(timeToLive),
                                                             .useDefaultIcon = useDefaultIcon,
                                                             .avatarUrl = avatarUrl});
    DebugConsole::Get().ToggleLogWindow();
}

// Reads action at the moment of the tap, so a choice changed after the notification was shown
// still decides what happens.
void NotificationCommand::OnTap() {
    switch (action) {
    case ActionTypes::ShowDialog:
        // Execute does not require uiManager, so it is tested here, where it is needed. Without it
        // the tap opens nothing.
        if (uiManager) {
            uiManager->Show<StandardInformationDialog>(
                StandardInformation{.message = TappedText, .displayButton = true, .timeAppear = Seconds(-1)});
        }
        break;
    case ActionTypes::OpenGoogle:
        // The query is already encoded for a URL: %27 is the apostrophe and + is a space, so it
        // reads the same as TappedText. Edited words need the same encoding. The address in front
        // of it comes from the settings.
        Device::Get().OpenUrl(Settings::Get("webSearchUrl") + "?q=You%27ve+tapped+a+notification");
        break;
    case ActionTypes::ConsoleLog:
        break;
    }
}

void NotificationMultiCommand::Execute() {
    if (!HasServices(_igNotification, _database)) {
        return;
    }
    // The list is a member and outlives the call, so without this a second run would send the
    // first run's entries again.
    notifications.clear();
    const std::vector<std::string> pool = NotificationIconPool(*_database);
    // The types go round in order while the texts count from 1: six notifications get the type
    // values 0, 1, 2, 3, 0, 1 and the messages 1 to 6. A count of zero or less leaves the list
    // empty.
    for (int i = 0; i < numberOfRandomNotification; ++i) {
        notifications.push_back(NotificationData{
            .notificationType =
                std::string(InGameNotificationSystem::GetNotificationType(static_cast<NotificationType>(i % 4))),
            .message = fmt::format("This is a test message {}", i + 1),
            .title = fmt::format("This is the title {}", i + 1),
            .icon = pool.empty() ? std::string() : pool[Random::Range(0, static_cast<int>(pool.size()))],
            .timeToLive = Seconds(Random::Range(1, 3)),
        });
    }
    _igNotification->AddNotificationData(notifications);
    DebugConsole::Get().ToggleLogWindow();
}

void LocalNotificationCommand::Execute() {
    if (!HasServices(manager)) {
        return;
    }
    // The delay is counted from the device clock at the moment the command runs.
    const DateTime time = DeviceClock::Now().AddSeconds(afterSeconds);
    // A new id for each run keeps repeated runs apart as separate notifications.
    manager->ScheduleWithData(NewGuid(), "Test Title", "Test content", time, NotificationAction::None,
                              {{"title", "test title"}});
    Log::Info("schedul done, after {} seconds", afterSeconds);
}

ShowFrameEvoScreenCmd::ShowFrameEvoScreenCmd() : DebugCommand("Avatar/Show Frame Evo Screen") {
    Variable("evoLevel", evoLevel, &ShowFrameEvoScreenCmd::GetLevel);
    Variable("evolableFrames", evolableFrames, &ShowFrameEvoScreenCmd::GetFrames);
}

std::vector<std::string> ShowFrameEvoScreenCmd::GetLevel() const {
    return {"2", "3", "4", "5"};
}

// Offers the id of each frame in the avatar table, in table order. The database is reached through
// Instance and not through an injected field, and the list is empty while there is none.
std::vector<std::string> ShowFrameEvoScreenCmd::GetFrames() const {
    std::vector<std::string> ids;
    if (PVGameDatabase* const database = PVGameDatabase::Instance()) {
        for (const auto& frame : database->Get<AvatarFrames>()->items) {
            ids.push_back(frame.id);
        }
    }
    return ids;
}

void ShowFrameEvoScreenCmd::Execute() {
    if (!HasServices(_uiManager)) {
        return;
    }
    // The chosen frame id travels as rewardId and the chosen level as currentLevel, the level the
    // evolution is shown for.
    _uiManager->Show<FrameEvolutionScreen>(
        FrameEvolutionScreen::FrameEvoParam{.rewardId = evolableFrames, .currentLevel = evoLevel});
}

void ShowingDisableAdsInfoCommand::Execute() {
    if (HasServices(manager)) {
        // A screen named by a string is not checked by the compiler, unlike the Show calls that
        // name a type, so renaming the screen means changing this text as well.
        manager->Show("Game.DisableAdsInfoScreen");
    }
}

} // namespace plinkary
