import QtQuick
import QtQuick.Layouts

// A statistic's picture, or a player's avatar while it loads, over a line.
ColumnLayout {
    anchors.fill: parent
    spacing: 6

    Item {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 130
        implicitHeight: 130

        Picture { objectName: "imgIcon"; anchors.fill: parent }
        Picture { anchors.fill: parent; source: "avatars/default"; round: true; visible: loader.visible }
        Picture { id: loader; objectName: "imgLoader"; anchors.fill: parent; round: true }
    }
    Label { objectName: "textSubText"; Layout.fillWidth: true; style: "strong"; size: Theme.captionSize; centered: true }
}
