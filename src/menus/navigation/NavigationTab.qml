import QtQuick
import QtQuick.Layouts

// One tab of the navigation bar: white with a coloured glyph, or filled with its colour while chosen.
TapArea {
    id: tab

    property var behaviours: ["NavigationItem"]
    property string uiName
    property string icon
    property string key
    property color mainColor: Theme.brand
    property bool selected: false

    Layout.fillWidth: true
    Layout.fillHeight: true
    Accessible.name: Theme.text(key)

    Panel {
        anchors.fill: parent
        anchors.margins: 10
        radius: 44
        color: tab.selected ? tab.mainColor : Theme.card
        border.color: tab.selected ? "transparent" : Theme.line
        border.width: 3
    }
    Icon {
        objectName: "navIcon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        size: 68
        name: tab.icon
        color: tab.selected ? Theme.card : tab.mainColor
    }
    Label {
        x: 16
        y: 106
        width: tab.width - 32
        height: 44
        key: tab.key
        size: Theme.captionSize
        weight: Font.ExtraBold
        color: tab.selected ? Theme.textOn(tab.mainColor) : Theme.inkSoft
        centered: true
        wrap: false
    }
}
