import QtQuick
import QtQuick.Layouts

// A tappable row: a tile, a text over a detail line, then its children or a chevron.
TapArea {
    id: row

    property string text
    property string key
    property string detail
    property string detailKey
    property alias icon: tile.icon
    property string picture
    property alias tileColor: tile.color
    property alias color: panel.color
    property alias raised: panel.raised
    property bool chevron: trailing.children.length === 0
    default property alias content: trailing.data

    readonly property string displayText: key !== "" ? Theme.text(key) : text

    implicitWidth: 1080 - 2 * Theme.margin
    implicitHeight: Math.max(156, line.implicitHeight + 48)
    Layout.fillWidth: true
    Accessible.name: displayText

    Panel {
        id: panel

        anchors.fill: parent
        scale: row.down ? 0.98 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        RowLayout {
            id: line

            anchors.fill: parent
            anchors.leftMargin: tile.visible ? 28 : 40
            anchors.rightMargin: 32
            spacing: Theme.gap

            IconTile {
                id: tile

                visible: source !== ""
                source: icon !== "" ? "icons/" + icon : row.picture
                size: 108
            }
            ColumnLayout {
                spacing: 2

                Label { text: row.displayText; style: "strong" }
                Label { visible: displayText !== ""; text: row.detail; key: row.detailKey; style: "caption" }
            }
            RowLayout {
                id: trailing

                Layout.fillWidth: false
                visible: children.length > 0
                spacing: Theme.smallGap
            }
            Icon { visible: row.chevron; name: "chevron-right"; size: 48; color: Theme.inkSoft }
        }
    }
}
