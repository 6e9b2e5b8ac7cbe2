import QtQuick
import QtQuick.Layouts

RoundFrame {
    // The hooks are asked in this order: the default modes must be in the match before another hook takes over.
    property var behaviours: [
        "PreGameSettingUIHandlerDefault",
        "PreGameSettingUIHandler",
        "VersusGameAnnouncementUIHandler",
        "ScoreModeUIHandler",
        "QuickDrawBonusUIHandler",
        "ComboBonusModeUIHandler",
        "ArcadeComboBonusModeUIHandler",
        "LetterBonusRoundUIHandler",
        "FreeStyleLetterRoundModeUIHandler",
        "FreeStyleLetterRoundModeWordListUIHandler",
        "DebugWordToolUIHandler"
    ]

    subheading: [
        RowLayout {
            objectName: "comboMeter"
            visible: false
            spacing: Theme.gap

            ProgressBar { objectName: "comboMeterFill"; color: Theme.brandDeep; fillColor: Theme.coral }
            Pill { objectName: "comboMultiplier"; picture: "items/flame" }
        },
        RowLayout {
            spacing: Theme.smallGap

            // Only testers see these, so players' rounds never make them.
            Loader {
                objectName: "qaControlsLoader"
                Layout.fillWidth: false
                visible: false
                active: false
                sourceComponent: RowLayout {
                    objectName: "qaControls"
                    spacing: Theme.smallGap

                    IconButton { objectName: "revealAnswers"; style: "soft"; icon: "eye" }
                    IconButton { objectName: "pause"; style: "soft"; icon: "pause" }
                    IconButton { objectName: "addCoins"; style: "soft"; picture: "items/coin"; Accessible.name: Theme.text("Round.qa_add_coins") }
                }
            }
            Pill { objectName: "correctAnswers"; visible: false; icon: "check" }
            Pill { objectName: "totalScore"; visible: false; icon: "star" }
            Pill { objectName: "bonusLetter"; visible: false; icon: "dice" }
        }
    ]
    bonusIntro: "BonusRoundIntro"
}
