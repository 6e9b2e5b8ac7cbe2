import QtQuick

DialogFrame {
    z: 1000
    dimmed: true
    showClose: true
    picture: "icons/bell"
    titleKey: "Setting.notifications"

    Label { key: "NotificationSettings.explanation"; color: Theme.inkSoft; centered: true }
    Toggle { objectName: "allowNotifications"; key: "NotificationSettings.allow" }
}
