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

    implicitWidth: Math.max(implicitHeight, row.implicitWidth + size * 1.3)
    implicitHeight: Math.round(size * 1.9)
    radius: height / 2
    color: Theme.brandSoft

    RowLayout {
        id: row

        anchors.centerIn: parent
        width: Math.min(implicitWidth, pill.width - pill.size * 0.6)
        spacing: pill.size * 0.3

        Picture {
            visible: source !== ""
            source: pill.icon !== "" ? "icons/" + pill.icon : pill.picture
            size: pill.size * (pill.icon !== "" ? 1.1 : 1.3)
            color: pill.icon !== "" ? pill.textColor : "white"
        }
        Label {
            id: label

            Layout.fillWidth: true
            visible: displayText !== ""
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
