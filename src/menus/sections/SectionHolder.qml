import QtQuick

Item {
    // The pages come last among the screens, so that a screen pushed over the menu replaces them; the header goes
    // above them all.
    readonly property var uiNames: ["Game.SectionAUI", "Game.BankRollUI", "Game.BonusUI", "Game.SectionBUI", "Game.HeaderUI"]

    anchors.fill: parent
}
