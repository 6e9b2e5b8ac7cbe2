import QtQuick
import QtQuick.Layouts

// What a list shows when it has nothing: a picture, a title, a hint, then any children.
ColumnLayout {
    id: state

    property string picture: "🌱"
    property alias title: heading.text
    property alias titleKey: heading.key
    property alias text: hint.text
    property alias key: hint.key
    property alias color: disc.color

    width: 1080 - 4 * Theme.margin
    spacing: 20
    Layout.fillHeight: false

    IconTile {
        id: disc

        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: 16
        source: state.picture
        size: 280
        round: true
    }
    Label { id: heading; visible: displayText !== ""; style: "heading"; centered: true }
    Label { id: hint; visible: displayText !== ""; color: Theme.inkSoft; centered: true }
}
