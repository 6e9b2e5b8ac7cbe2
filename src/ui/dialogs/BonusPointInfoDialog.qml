import QtQuick
import QtQuick.Layouts
import Plinkary

DialogFrame {
    titleKey: "BonusInfo.title"
    picture: "items/star"
    accent: Theme.goldSoft
    buttons: Button { objectName: "ok"; key: "Common.ok" }

    Repeater {
        model: [
            { name: "combo", picture: "items/flame", tint: Theme.coralSoft },
            { name: "quick_draw", picture: "items/lightning", tint: Theme.goldSoft },
            { name: "precision", picture: "items/target", tint: Theme.skySoft }
        ]

        RowLayout {
            id: bonus

            required property var modelData

            spacing: Theme.gap

            IconTile { source: bonus.modelData.picture; color: bonus.modelData.tint }
            ColumnLayout {
                spacing: 2

                Label { key: `BonusInfo.${bonus.modelData.name}`; style: "strong" }
                Label { key: `BonusInfo.${bonus.modelData.name}_hint`; style: "caption" }
            }
        }
    }
}
