import QtQuick
import QtQuick.Layouts
import Plinkary

DialogFrame {
    component ModeRow: RowLayout {
        id: row

        property string mode
        property string picture

        spacing: Theme.gap

        IconTile { source: row.picture; size: 120; color: toggle.checked ? Theme.goldSoft : Theme.well }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: 0

            Label { id: name; key: "Round.mode_" + row.mode; style: "strong" }
            Label { key: "Round.mode_" + row.mode + "_hint"; style: "caption"; size: 32 }
        }
        Toggle { id: toggle; objectName: row.mode; Accessible.name: name.displayText }
    }

    titleKey: "Round.choose_modes"
    buttons: Button { objectName: "start"; key: "Round.start"; icon: "play" }

    ModeRow { mode: "quickDraw"; picture: "items/lightning" }
    ModeRow { mode: "comboMeter"; picture: "items/flame" }
    ModeRow { mode: "precisionBonus"; picture: "items/target" }
    ModeRow { mode: "bonusRound"; picture: "items/die" }
    ModeRow { mode: "freeStyleLetterBonus"; picture: "items/star" }
    ModeRow { mode: "arcadeComboBonus"; picture: "items/crown" }
}
