import QtQuick
import QtQuick.Layouts

DialogFrame {
    titleKey: "BonusPointInfo.Header"
    picture: "items/star"
    accent: Theme.goldSoft
    buttons: Button { objectName: "ok"; key: "Common.ok" }

    component Rarity: RowLayout {
        property alias key: name.key
        property alias points: pill.text
        property alias color: pill.color

        spacing: Theme.gap

        Label { id: name; Layout.fillWidth: true; style: "strong" }
        Pill { id: pill; Layout.minimumWidth: 150; size: 40 }
    }
    component Bonus: RowLayout {
        property alias key: hint.key
        property alias picture: tile.source
        property alias color: tile.color

        spacing: Theme.gap

        IconTile { id: tile }
        Label { id: hint; Layout.fillWidth: true; size: 40 }
    }

    Rarity { key: "BonusPointInfo.CommonAnswers"; points: "10"; color: Theme.mint }
    Rarity { key: "BonusPointInfo.UnCommon"; points: "20"; color: Theme.sky }
    Rarity { key: "BonusPointInfo.RareAnswers"; points: "30–40"; color: Theme.gold }
    Divider {}
    Bonus { key: "BonusPointInfo.FastPointText"; picture: "items/lightning"; color: Theme.goldSoft }
    Bonus { key: "BonusPointInfo.ConsecutivePoint"; picture: "items/flame"; color: Theme.coralSoft }
}
