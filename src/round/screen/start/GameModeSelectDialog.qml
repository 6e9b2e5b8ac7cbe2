import QtQuick
import QtQuick.Layouts

DialogFrame {
    component ModeRow: RowLayout {
        id: row

        property string mode
        property string picture
        property string key

        spacing: Theme.gap

        IconTile { source: row.picture; size: 120; color: toggle.checked ? Theme.goldSoft : Theme.well }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: 0

            Label { id: name; key: row.key; style: "strong" }
            Label { key: row.key + "_hint"; style: "caption" }
        }
        Toggle { id: toggle; objectName: row.mode; Accessible.name: name.displayText }
    }

    titleKey: "Round.choose_modes"
    buttons: Button { objectName: "start"; key: "Round.start"; icon: "play" }

    ModeRow { mode: "quickDraw"; key: "Round.mode_quickDraw"; picture: "items/lightning" }
    ModeRow { mode: "comboMeter"; key: "Round.mode_comboMeter"; picture: "items/flame" }
    ModeRow { mode: "precisionBonus"; key: "Round.mode_precisionBonus"; picture: "items/target" }
    ModeRow { mode: "bonusRound"; key: "Round.mode_bonusRound"; picture: "items/die" }
    ModeRow { mode: "freeStyleLetterBonus"; key: "Round.mode_freeStyleLetterBonus"; picture: "items/star" }
    ModeRow { mode: "arcadeComboBonus"; key: "Round.mode_arcadeComboBonus"; picture: "items/crown" }
}
