import QtQuick
import QtQuick.Layouts

// A short text in a capsule, with an optional glyph or picture: a tag, a timer, a balance.
Rectangle {
    id: pill

    property string text
    property string key
    property string icon
    property string picture
    property int size: Theme.captionSize
    property color textColor: Qt.colorEqual(color, Theme.brandSoft) ? Theme.brand : Theme.textOn(color)

    readonly property string widget: "Pill"
    readonly property string displayText: label.displayText

    // Summed from the parts, rounded up as the row rounds them, rather than read from the row: a layout inside no other
    // layout tells a new implicitWidth only at its own polish. A layout around the pill that was polished first (a
    // label's fitting polishes its ancestors at once) placed it at its old width, and a wrapping text beside it then
    // needed a third pass, which Qt refuses.
    readonly property real contentWidth: (glyph.shown ? Math.ceil(glyph.implicitWidth) : 0) + (label.shown ? Math.ceil(label.implicitWidth) : 0)
                                         + (glyph.shown && label.shown ? row.spacing : 0)

    implicitWidth: Math.max(implicitHeight, contentWidth + size * 1.3)
    implicitHeight: Math.round(size * 1.9)
    radius: height / 2
    color: Theme.brandSoft

    RowLayout {
        id: row

        anchors.centerIn: parent
        width: Math.min(pill.contentWidth, pill.width - pill.size * 0.6)
        spacing: pill.size * 0.3

        Picture {
            id: glyph

            // Its own condition rather than `visible`, which turns false under any hidden ancestor.
            readonly property bool shown: source !== ""

            visible: shown
            source: pill.icon !== "" ? "icons/" + pill.icon : pill.picture
            size: pill.size * (pill.icon !== "" ? 1.1 : 1.3)
            color: pill.icon !== "" ? pill.textColor : "white"
        }
        Label {
            id: label

            readonly property bool shown: displayText !== ""

            Layout.fillWidth: true
            visible: shown
            text: pill.text
            key: pill.key
            size: pill.size
            weight: Font.ExtraBold
            color: pill.textColor
            wrap: false
            centered: true
        }
    }
}
