import QtQuick
import QtQuick.Layouts

// An on/off control with an optional text. With the style "custom" it draws only its children.
TapArea {
    id: toggle

    // switch, check or custom
    property string style: "switch"
    property bool checked: false
    property string text
    property string key

    readonly property string displayText: key !== "" ? Theme.text(key) : text

    signal toggled

    sound: "Toggle"
    implicitWidth: Math.max(Theme.touch, row.implicitWidth)
    implicitHeight: Math.max(Theme.touch, row.implicitHeight)
    Layout.fillWidth: Theme.isColumn(parent)
    Accessible.role: Accessible.CheckBox
    Accessible.name: displayText
    Accessible.checked: checked

    onTapped: {
        checked = !checked
        toggled()
    }

    RowLayout {
        id: row

        anchors.fill: parent
        visible: toggle.style !== "custom"
        opacity: toggle.interactable ? 1 : 0.5
        spacing: Theme.gap

        Rectangle {
            visible: toggle.style === "check"
            implicitWidth: 72
            implicitHeight: 72
            radius: 22
            color: toggle.checked ? Theme.brand : Theme.card
            border.width: toggle.checked ? 0 : 5
            border.color: Theme.faded(Theme.inkSoft, 0.6)

            Icon { anchors.centerIn: parent; visible: toggle.checked; name: "check"; size: 48; color: Theme.card }
        }
        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: toggle.displayText
            style: "strong"
        }
        Rectangle {
            visible: toggle.style === "switch"
            implicitWidth: 144
            implicitHeight: 84
            radius: height / 2
            color: toggle.checked ? Theme.brand : "#C9C6D6"

            Behavior on color { ColorAnimation { duration: Theme.quick } }

            Rectangle {
                x: toggle.checked ? 68 : 8
                y: 8
                width: 68
                height: 68
                radius: 34

                Behavior on x { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad } }
            }
        }
    }
}
