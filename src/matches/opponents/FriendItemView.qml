import QtQuick
import QtQuick.Layouts

TapArea {
    id: cell

    objectName: "friend"
    implicitHeight: 164
    Accessible.name: name.text

    Panel {
        anchors.fill: parent
        scale: cell.down ? 0.98 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 28
            anchors.rightMargin: 32
            spacing: Theme.gap

            // The default picture shows until the friend's own has arrived.
            Picture {
                source: "avatars/default"
                size: 116
                round: true

                Picture { objectName: "friendAvatar"; anchors.fill: parent; round: true }
            }
            Label { id: name; objectName: "friendName"; Layout.fillWidth: true; style: "strong"; wrap: false }
            IconTile { icon: "play"; size: 88; round: true }
        }
    }
    OpponentCellClips {}
}
