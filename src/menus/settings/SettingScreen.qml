import QtQuick
import QtQuick.Layouts

ScreenFrame {
    titleKey: "Setting.setting_header"

    ScrollArea {
        objectName: "settingsContent"
        Layout.fillHeight: true
        spacing: Theme.smallGap

        Label { key: "Setting.preferences"; style: "heading" }
        ToggleCellView { objectName: "soundEffectCell"; icon: "sound"; translationKey: "Setting.sounds_effects" }
        ToggleCellView { objectName: "musicCell"; icon: "music"; tileColor: Theme.mintSoft; translationKey: "Setting.music" }
        ToggleCellView {
            objectName: "notificationCell"
            icon: "bell"
            tileColor: Theme.goldSoft
            translationKey: "Setting.notifications"
            opensNotificationSettings: true
        }
        OptionsCellView { objectName: "languageCell" }
        SettingCellView { objectName: "changeNameCell"; icon: "edit"; key: "Common.title_change_name" }

        Label { Layout.topMargin: Theme.gap; key: "Setting.account"; style: "heading" }
        SettingCellView { objectName: "loginCell"; icon: "person-add"; tileColor: Theme.skySoft; key: "Setting.facebook_login" }
        SettingCellView { objectName: "logoutCell"; icon: "exit"; key: "Setting.logout" }
        SettingCellView { objectName: "deleteAcountCell"; icon: "trash"; tileColor: Theme.coralSoft; key: "DeleteAccount.Title" }

        Label { Layout.topMargin: Theme.gap; key: "Setting.about"; style: "heading" }
        SettingCellView { objectName: "followUsCell"; icon: "heart"; tileColor: Theme.coralSoft; key: "Setting.follow_us" }
        SettingCellView { objectName: "rateCell"; icon: "star"; tileColor: Theme.goldSoft; key: "Setting.rate_brambleway" }
        SettingCellView { objectName: "suggestCell"; icon: "bulb"; tileColor: Theme.goldSoft; key: "Setting.suggest_a_category" }
        SettingCellView { objectName: "helpCell"; icon: "help"; key: "Setting.help" }
        SettingCellView { objectName: "privacyPolicyCell"; icon: "shield"; tileColor: Theme.mintSoft; key: "Setting.privacy_policy" }
        SettingCellView { objectName: "restorePurchaseCell"; icon: "refresh"; tileColor: Theme.goldSoft; key: "Setting.restore_purchases" }
        SettingCellView { objectName: "termOfServiceCell"; icon: "book"; tileColor: Theme.mintSoft; key: "Setting.terms_of_service" }
        Label { objectName: "remoteConfigVersion"; style: "caption"; color: Theme.inkSoft; centered: true }
        Item { implicitHeight: Theme.safeBottom + Theme.gap }
    }
}
