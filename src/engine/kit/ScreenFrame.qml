import QtQuick
import QtQuick.Layouts

// A whole screen: backdrop, a header with back button and title, its children in a column, and a footer.
Item {
    id: frame

    property alias title: heading.text
    property alias titleKey: heading.key
    // A screen that never offers the back button leaves it unmade; `showBack` shows or hides one that it has.
    property bool hasBack: true
    property bool showBack: hasBack
    property bool showHeader: showBack || heading.displayText !== "" || actionRow.children.length > 0
    property alias color: backdrop.color
    property alias decorated: backdrop.decorated
    property real padding: Theme.margin
    property alias spacing: column.spacing
    // Room kept free for bars that other screens draw over this one.
    property real topInset: 0
    property real bottomInset: 0
    // The menu's header shows this screen's title above it: the frame leaves its own out and makes room for the band.
    property bool titleAbove: false
    // At the right of the header.
    property alias actions: actionRow.data
    // Pinned to the bottom: the place of the screen's main action.
    property alias footer: footerColumn.data
    // Placed freely, under or over everything else.
    property alias background: underlay.data
    property alias overlay: overlayItem.data
    default property alias content: column.data

    readonly property color textColor: Theme.textOn(color)

    width: parent ? parent.width : 1080
    height: parent ? parent.height : 1920

    Blocker {}
    Backdrop { id: backdrop }
    Item { id: underlay; anchors.fill: parent }

    RowLayout {
        id: header

        x: Theme.margin
        y: Theme.safeTop + frame.topInset + (frame.titleAbove ? Theme.menuTitle : 0) + 36
        width: frame.width - 2 * Theme.margin
        height: frame.showHeader ? Theme.touch : 0
        visible: frame.showHeader
        spacing: Theme.gap

        Loader {
            active: frame.hasBack
            visible: frame.showBack

            sourceComponent: IconButton { objectName: "back"; icon: "back" }
        }
        Label {
            id: heading

            objectName: "frameTitle"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touch
            opacity: frame.titleAbove ? 0 : 1
            style: "title"
            size: 66
            color: frame.textColor
        }
        RowLayout { id: actionRow; Layout.fillWidth: false; spacing: Theme.smallGap }
    }

    Item {
        id: body

        anchors.top: header.bottom
        anchors.topMargin: frame.showHeader ? 36 : 0
        anchors.bottom: footerColumn.top
        anchors.bottomMargin: footerColumn.height > 0 ? Theme.gap : 0
        x: frame.padding
        width: frame.width - 2 * frame.padding

        // No taller than its children can grow, so that a short screen starts at the top instead of spreading out.
        ColumnLayout {
            id: column

            width: body.width
            height: Math.min(body.height, Layout.maximumHeight)
            spacing: Theme.gap
        }
    }

    ColumnLayout {
        id: footerColumn

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Math.max(Theme.safeBottom + frame.bottomInset, Theme.keyboardHeight) + (height > 0 ? Theme.margin : 0)
        x: Theme.margin
        width: frame.width - 2 * Theme.margin
        spacing: 20
    }

    Item { id: overlayItem; anchors.fill: parent }
}
