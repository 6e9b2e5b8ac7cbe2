import QtQuick
import QtQuick.Layouts

// The scrolling that ScrollArea and RecyclingList share.
Flickable {
    id: view

    property bool horizontal: false
    property real padding: 0
    property real spacing: Theme.gap
    property bool scrollable: true

    readonly property string widget: "ScrollView"

    implicitWidth: 600
    implicitHeight: horizontal ? 300 : contentHeight
    clip: true
    // A content that rounding makes a unit or two larger does not scroll.
    interactive: scrollable && (horizontal ? contentWidth > width + 2 : contentHeight > height + 2)
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    flickDeceleration: 4000
    maximumFlickVelocity: 8000
    Layout.fillWidth: true
    Layout.fillHeight: !horizontal

    Rectangle {
        parent: view
        x: view.width - width - 4
        y: view.visibleArea.yPosition * view.height
        width: 10
        height: view.visibleArea.heightRatio * view.height
        radius: 5
        color: Theme.inkSoft
        opacity: view.movingVertically ? 0.4 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.calm } }
    }
}
