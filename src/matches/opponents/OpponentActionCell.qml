import QtQuick
import QtQuick.Layouts

// A large coloured entry of the opponent selection.
TapArea {
    id: cell

    property string key
    property alias detailKey: detail.key
    property alias picture: tile.source
    property alias color: panel.color
    readonly property string displayText: Theme.text(key)

    implicitHeight: 250
    Accessible.name: displayText

    Panel {
        id: panel
        anchors.fill: parent
        scale: cell.down ? 0.98 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        RowLayout {
            anchors.fill: parent
            anchors.margins: 40
            spacing: 36

            IconTile { id: tile; size: 170; color: Theme.card }
            ColumnLayout {
                spacing: 6

                Label { text: cell.displayText; style: "heading"; color: Theme.textOn(panel.color) }
                Label { id: detail; style: "caption"; color: Theme.textOn(panel.color) }
            }
            Icon { name: "chevron-right"; size: 56; color: Theme.textOn(panel.color) }
        }
    }
    OpponentCellClips {}
}
