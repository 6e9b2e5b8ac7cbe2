import QtQuick
import QtQuick.Layouts

// The language line: the arrows go through the languages, and the name slides.
Panel {
    implicitWidth: 1080 - 2 * Theme.margin
    implicitHeight: 156
    Layout.fillWidth: true

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 20
        spacing: Theme.smallGap

        IconTile { icon: "globe" }
        Label { Layout.fillWidth: true; key: "Setting.language"; style: "strong" }
        IconButton { objectName: "languageLeft"; style: "soft"; icon: "chevron-left"; Accessible.name: Theme.text("Setting.language") }
        Item {
            objectName: "slideText"
            implicitWidth: 300
            implicitHeight: Theme.touch
            clip: true

            Label { objectName: "currentText"; anchors.fill: parent; style: "strong"; color: Theme.brand; centered: true; wrap: false }
            Label { objectName: "newText"; anchors.fill: parent; style: "strong"; color: Theme.brand; centered: true; wrap: false }
        }
        IconButton { objectName: "languageRight"; style: "soft"; icon: "chevron-right"; Accessible.name: Theme.text("Setting.language") }
    }
}
