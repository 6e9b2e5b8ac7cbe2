import QtQuick
import QtQuick.Layouts

// The card of a dialog: an optional picture, a title, its children in a column, and buttons.
Item {
    id: frame

    property alias title: heading.text
    property alias titleKey: heading.key
    // An emoji, picture or "icons/..." glyph in a disc on the card's top edge.
    property string picture
    property color accent: Theme.brandSoft
    property bool showClose: false
    // For a frame that is shown without the backdrop of the UI manager.
    property bool dimmed: false
    property alias color: card.color
    property alias spacing: body.spacing
    property alias buttons: buttonColumn.data
    // Placed freely, over everything else.
    property alias overlay: overlayItem.data
    default property alias content: body.content
    // For clips.
    readonly property alias card: card
    readonly property alias heading: heading

    width: parent ? parent.width : 1080
    height: parent ? parent.height : 1920

    Blocker {}
    Rectangle { objectName: "dialogScrim"; anchors.fill: parent; visible: frame.dimmed; color: Theme.scrim }

    Panel {
        id: card

        readonly property real crown: frame.picture !== "" ? 110 : 0
        readonly property real room: frame.height - Theme.safeTop - Math.max(Theme.safeBottom, Theme.keyboardHeight)

        objectName: "dialogCard"
        x: 72
        y: Theme.safeTop + (room - height + crown) / 2
        width: frame.width - 2 * x
        height: Math.min(column.implicitHeight + 116 + crown, room - crown - 2 * Theme.margin)
        radius: 64

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height / 2
            width: 264
            height: 264
            visible: frame.picture !== ""
            radius: 132
            color: card.color

            IconTile { anchors.centerIn: parent; source: frame.picture; size: 232; round: true; color: frame.accent }
        }

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: 56
            anchors.topMargin: 60 + card.crown
            spacing: Theme.gap

            Label {
                id: heading

                objectName: "frameTitle"
                Layout.leftMargin: frame.showClose && frame.picture === "" ? 80 : 0
                Layout.rightMargin: Layout.leftMargin
                visible: displayText !== ""
                style: "title"
                size: 66
                color: Theme.textOn(card.color)
                centered: true
            }
            ScrollArea { id: body; clip: interactive }
            ColumnLayout {
                id: buttonColumn
                Layout.fillHeight: false
                Layout.topMargin: Theme.smallGap
                // A layout whose children are all hidden keeps its last height.
                Layout.maximumHeight: visibleChildren.length > 0 ? Infinity : 0
                visible: children.length > 0
                spacing: 20
            }
        }

        IconButton {
            objectName: "close"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 16
            visible: frame.showClose
            style: "quiet"
            icon: "close"
            textColor: card.color.hslLightness > 0.8 ? Theme.inkSoft : Theme.textOn(card.color)
        }
    }

    Item { id: overlayItem; anchors.fill: parent }
}
