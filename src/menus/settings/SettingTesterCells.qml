import QtQuick
import QtQuick.Layouts

// The testers' lines of the settings, made only once the tools are offered.
ColumnLayout {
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
