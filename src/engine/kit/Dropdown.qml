import QtQuick
import QtQuick.Layouts
import Plinkary.Native

// Shows one of several options, given as texts or as keys, and a sheet of them all when tapped.
TapArea {
    id: dropdown

    property var keys: []
    property var options: keys.map(key => Theme.text(key))
    property int currentIndex: 0
    property bool open: false

    signal chosen

    function choose(index) {
        const isNew = index !== currentIndex
        currentIndex = index
        if (isNew)
            chosen()
        open = false
    }

    implicitWidth: 480
    implicitHeight: Theme.touch
    Layout.fillWidth: true
    Accessible.role: Accessible.ComboBox
    Accessible.name: options[currentIndex] ?? ""

    onTapped: open = options.length > 0
    onVisibleChanged: open = false

    Rectangle {
        anchors.fill: parent
        radius: 36
        color: dropdown.interactable ? Theme.card : Theme.well
        border.color: dropdown.open ? Theme.brand : Theme.line
        border.width: 4

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 40
            anchors.rightMargin: 28

            Label { Layout.fillWidth: true; text: dropdown.options[dropdown.currentIndex] ?? ""; style: "strong"; wrap: false }
            Icon { name: "chevron-down"; size: 48; color: Theme.inkSoft }
        }
    }

    Loader {
        parent: dropdown.open ? Kit.canvas : dropdown
        anchors.fill: parent
        z: 1e6
        active: dropdown.open

        sourceComponent: Rectangle {
            color: Theme.scrim

            TapArea { objectName: "dismiss"; anchors.fill: parent; onTapped: dropdown.open = false }

            Card {
                anchors.centerIn: parent
                width: parent.width - 4 * Theme.margin
                height: Math.min(implicitHeight, parent.height * 0.75)
                padding: 24

                ScrollArea {
                    spacing: 0

                    Repeater {
                        model: dropdown.options

                        ListRow {
                            required property int index
                            required property string modelData

                            implicitHeight: 128
                            text: modelData
                            color: index === dropdown.currentIndex ? Theme.brandSoft : Theme.card
                            raised: false
                            chevron: false
                            onTapped: dropdown.choose(index)
                        }
                    }
                }
            }
        }
    }
}
