import QtQuick
import QtQuick.Layouts

// What a list shows when it has nothing: a picture, a title, a hint, then any children.
ColumnLayout {
    id: empty

    property string picture: "🌱"
    property alias title: heading.text
    property alias titleKey: heading.key
    property alias text: hint.text
    property alias key: hint.key
    property alias color: disc.color

    // A whole illustration stands on its own; anything else sits in a disc.
    readonly property bool isScene: picture.startsWith("scenes/")

    width: 1080 - 4 * Theme.margin
    spacing: 20
    Layout.fillHeight: false

    Picture {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 640
        implicitHeight: 480
        visible: empty.isScene
        source: empty.picture
    }
    IconTile {
        id: disc

        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: 16
        visible: !empty.isScene
        source: empty.picture
        size: 280
        round: true
    }
    Label { id: heading; visible: displayText !== ""; style: "heading"; centered: true }
    Label { id: hint; visible: displayText !== ""; color: Theme.inkSoft; centered: true }
}
