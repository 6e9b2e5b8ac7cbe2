import QtQuick
import QtQuick.Layouts

// A segmented switch between a few options, given as texts or as keys.
Rectangle {
    id: tabs

    property var keys: []
    property var options: keys.map(key => Theme.text(key))
    property int currentIndex: 0
    property bool interactable: true

    signal chosen

    implicitWidth: 800
    implicitHeight: Theme.touch
    radius: 40
    color: Theme.well
    Layout.fillWidth: true
    Accessible.role: Accessible.PageTabList

    Rectangle {
        property real place: tabs.currentIndex

        x: 10 + place * width
        y: 10
        width: (tabs.width - 20) / Math.max(1, tabs.options.length)
        height: tabs.height - 20
        radius: 32
        color: Theme.brand

        Behavior on place { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad } }
    }

    Repeater {
        model: tabs.options

        TapArea {
            id: tab

            required property int index
            required property string modelData

            x: 10 + index * width
            width: (tabs.width - 20) / tabs.options.length
            height: tabs.height
            Accessible.role: Accessible.PageTab
            Accessible.name: modelData

            onTapped: {
                if (tabs.currentIndex !== index) {
                    tabs.currentIndex = index
                    tabs.chosen()
                }
            }

            Label {
                anchors.fill: parent
                anchors.margins: 16
                text: tab.modelData
                size: 40
                weight: Font.ExtraBold
                color: tabs.currentIndex === tab.index ? Theme.card : Theme.inkSoft
                centered: true
            }
        }
    }
}
