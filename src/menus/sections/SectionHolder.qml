import QtQuick

Item {
    readonly property var uiNames: ["Game.SectionAUI", "Game.SectionBUI"]

    anchors.fill: parent
}
