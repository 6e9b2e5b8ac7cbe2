/*
 * Declares the console commands that bring up dialogs, toasts, a local push and a frame screen on
 * demand. A command is built with its menu path and may register some of its fields as named
 * variables; Execute then works from whatever those fields hold when it is run. The services a
 * command needs are Inject members tied to that command. The editable fields belong to a single
 * object, so a value set on one command has no effect on another.
 */
#pragma once

#include "tools/console/DebugCommand.h"
#include "ui/toasts/NotificationData.h"

namespace plinkary {

// These names are enough for the Inject members below. The inline constructors here build those
// members while the service types are still incomplete, so Inject has to go on working with a type
// that is only declared. NotificationData.h is included in full because NotificationType::Default
// is used by value.
class GameData;
class InGameNotificationSystem;
class LocalNotificationManager;
class PVGameDatabase;
class UIManager;

/// The pictures that sample toasts carry: the catalogue's, else the categories'. May be empty.
std::vector<std::string> NotificationIconPool(const PVGameDatabase& database);

class EnjoyDialogCommand final : public DebugCommand {
public:
    EnjoyDialogCommand() : DebugCommand("Dialogs/Enjoy Dialog") {}
    void Execute() override;

private:
    Inject<UIManager> _uiManager{this};
};

class IDFAConsentDialogCommand final : public DebugCommand {
public:
    IDFAConsentDialogCommand() : DebugCommand("Dialogs/Show IDFA Dialog") {}
    void Execute() override;

private:
    Inject<UIManager> uiManager{this};
};

class PowerUpExplainDialogCommand final : public DebugCommand {
public:
    PowerUpExplainDialogCommand() : DebugCommand("Dialogs/ Show Powerup Explain") {}
    void Execute() override;

private:
    Inject<UIManager> uiManager{this};
};

class StandardConfirmDialogCommand final : public DebugCommand {
public:
    // Starting value of all three texts below. It is an ordinary string, so code that reads the
    // fields must compare with it to tell "nothing chosen" from real text.
    static constexpr char None[] = "None";

    StandardConfirmDialogCommand();
    void Execute() override;

    std::vector<std::string> ValuesHeader() const;
    std::vector<std::string> ValuesIcon() const;
    std::vector<std::string> ValuesMessage() const;

    std::string header = None;
    std::string icon = None;
    std::string message = None;

private:
    void Accepted() {}
    void Rejected() {}

    Inject<UIManager> _uiManager{this};
};

class StandardInformationDialogCommand final : public DebugCommand {
public:
    static constexpr char None[] = "None";

    StandardInformationDialogCommand();
    void Execute() override;

    std::vector<std::string> ValuesTitle() const;
    std::vector<std::string> ValuesMessage() const;
    // Gives its entries as strings although the autoCloseTime field they share a name with is a
    // float, so a choice has to be converted before it reaches the field.
    std::vector<std::string> AutoCloseTime() const;

    std::string title;
    std::string message;
    bool displayIcon = false;
    bool displayButton = false;
    float autoCloseTime = 10;

private:
    Inject<UIManager> _uiManager{this};
};

class DailyLoginBonusDialogCommand final : public DebugCommand {
public:
    // The constructor body runs after the in-class initialisers, so both switches are already
    // false when they are registered.
    DailyLoginBonusDialogCommand() : DebugCommand("Dialogs/Daily Login Bonus Dialog") {
        Variable("showDialog", showDialog);
        Variable("resetTime", resetTime);
    }
    void Execute() override;
    bool showDialog = false;
    bool resetTime = false;

private:
    Inject<UIManager> _uiManager{this};
    Inject<GameData> _gameData{this};
};

class NotificationCommand final : public DebugCommand {
public:
    enum class ActionTypes { ShowDialog, ConsoleLog, OpenGoogle };

    NotificationCommand();
    void Execute() override;

    NotificationType notificationType = NotificationType::Default;
    std::string title;
    std::string message;
    float timeToLive = 1;
    bool showIcon = false;
    bool useDefaultIcon = false;
    std::string avatarUrl;
    ActionTypes action = ActionTypes::ShowDialog;

private:
    void OnTap();

    Inject<InGameNotificationSystem> _igNotification{this};
    Inject<PVGameDatabase> _database{this};
    Inject<UIManager> uiManager{this};
};

class NotificationMultiCommand final : public DebugCommand {
public:
    NotificationMultiCommand() : DebugCommand("Notification/Show Multi Notification") {
        Variable("numberOfRandomNotification", numberOfRandomNotification);
    }
    void Execute() override;
    int numberOfRandomNotification = 3;
    // Hands out a reference to the command's own list, not a copy: it stays valid only as long as
    // the command lives, and its contents change with the list.
    const std::vector<NotificationData>& Notifications() const { return notifications; }

private:
    std::vector<NotificationData> notifications;

    Inject<InGameNotificationSystem> _igNotification{this};
    Inject<PVGameDatabase> _database{this};
};

class LocalNotificationCommand final : public DebugCommand {
public:
    LocalNotificationCommand() : DebugCommand("Local Push/Schedule") { Variable("afterSeconds", afterSeconds); }
    void Execute() override;
    float afterSeconds = 20;

private:
    Inject<LocalNotificationManager> manager{this};
};

class ShowFrameEvoScreenCmd final : public DebugCommand {
public:
    ShowFrameEvoScreenCmd();
    void Execute() override;

    std::vector<std::string> GetLevel() const;
    std::vector<std::string> GetFrames() const;

    // Held as a number while GetLevel lists strings; it starts at 1, not 0.
    int evoLevel = 1;
    std::string evolableFrames;

private:
    Inject<UIManager> _uiManager{this};
    Inject<PVGameDatabase> _gameDatabase{this};
};

class ShowingDisableAdsInfoCommand final : public DebugCommand {
public:
    ShowingDisableAdsInfoCommand() : DebugCommand("Ads/Show disable ads") {}
    void Execute() override;

private:
    Inject<UIManager> manager{this};
};

} // namespace plinkary
