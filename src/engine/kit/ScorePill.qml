import QtQuick
import QtQuick.Layouts

// A short number in a capsule, with an optional glyph or picture: drawn as a pill, with a plain text in place of its
// label. Long lists hold several a row, and a score never needs the label's shrinking, which costs most of a pill.
Rectangle {
    id: pill

    property string text
    property string key
    property string icon
    property string picture
    property int size: Theme.captionSize
    property color textColor: Qt.colorEqual(color, Theme.brandSoft) ? Theme.brand : Theme.textOn(color)

    property alias pictureSettled: glyph.settled
    readonly property string widget: "Pill"
    readonly property string displayText: key !== "" ? Theme.text(key) : text

    // Summed from the parts, as a pill's is, rather than read from the row, which tells a new size only at its polish.
    readonly property real contentWidth: (glyph.shown ? Math.ceil(glyph.implicitWidth) : 0) + (score.shown ? Math.ceil(score.implicitWidth) : 0)
                                         + (glyph.shown && score.shown ? row.spacing : 0)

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

            readonly property bool shown: source !== ""

            visible: shown
            source: pill.icon !== "" ? "icons/" + pill.icon : pill.picture
            size: pill.size * (pill.icon !== "" ? 1.1 : 1.3)
            color: pill.icon !== "" ? pill.textColor : "white"
        }
        Text {
            id: score

            // The driver reads it as it reads a label.
            readonly property string widget: "Label"
            readonly property bool shown: text !== ""

            // Whole units, as a label measures itself.
            Layout.preferredWidth: Math.ceil(implicitWidth)
            Layout.preferredHeight: Math.ceil(implicitHeight)
            Layout.fillWidth: true
            visible: shown
            text: pill.displayText
            textFormat: Text.PlainText
            color: pill.textColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: Theme.fontFamily
            font.pixelSize: pill.size
            font.weight: Font.ExtraBold
            font.hintingPreference: Font.PreferNoHinting
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
