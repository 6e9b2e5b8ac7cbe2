import QtQuick
import QtQuick.Layouts

// A striped row of the list of all answers. Children go after its text.
TapArea {
    id: row

    property bool odd: true
    property real indent: 48
    property alias label: label
    default property alias content: line.data

    implicitHeight: 115
    Accessible.name: label.text
    data: [
        Rectangle { anchors.fill: parent; color: row.odd ? "#EFF0F1" : Theme.card },
        RowLayout {
            id: line
            anchors.fill: parent
            anchors.leftMargin: row.indent
            anchors.rightMargin: 36
            spacing: Theme.smallGap

            Label { id: label; objectName: "text"; Layout.fillWidth: true; wrap: false }
        },
        Animations {
            target: line

            Clip { name: "init"; Track { property: "opacity"; from: 0; to: 0; duration: 0.01 } }
            Clip { name: "shown"; SlideIn { dy: 0; duration: 0.01 } }
            Clip { name: "appear"; SlideIn { dx: 120; duration: 0.5 } }
            Clip { name: "disappear"; FadeOut {} }
        }
    ]
}
