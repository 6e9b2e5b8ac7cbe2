import QtQuick
import QtQuick.Layouts
import Plinkary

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
        ColumnLayout {
            objectName: "testerCells"
            visible: false
            Layout.fillWidth: true
            spacing: Theme.smallGap

            Label { Layout.topMargin: Theme.gap; key: "Console.testers"; style: "heading" }
            ToggleCellView { objectName: "debugModeCell"; icon: "bolt"; tileColor: Theme.skySoft; translationKey: "Console.debug_mode" }
            ToggleCellView { objectName: "debugModeSelectCell"; icon: "dice"; translationKey: "Console.mode_select" }
            ToggleCellView { objectName: "debugAutofillFirstLetter"; icon: "edit"; translationKey: "Console.autofill_letter" }
            ToggleCellView { objectName: "botModeCell"; icon: "people"; translationKey: "Console.bot_mode" }
            ToggleCellView { objectName: "debugLocalCache"; icon: "download"; translationKey: "Console.ignore_local_cache" }
            ToggleCellView { objectName: "debugEnableTimeTrial"; icon: "timer"; translationKey: "Console.time_trial" }
            SettingCellView { objectName: "gameModeValuesCell"; icon: "settings"; tileColor: Theme.skySoft; key: "GameModeValues.title" }
            SettingCellView { objectName: "resetConsentCell"; icon: "shield"; tileColor: Theme.coralSoft; key: "Console.reset_consent" }
        }
        Label { objectName: "remoteConfigVersion"; style: "caption"; color: Theme.inkSoft; centered: true }
        Item { implicitHeight: Theme.safeBottom + Theme.gap }
    }
}
