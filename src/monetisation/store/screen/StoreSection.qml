import QtQuick
import QtQuick.Layouts

// A group of cards under one header. It opens from the top.
ColumnLayout {
    id: section

    Layout.fillWidth: true
    spacing: Theme.smallGap
    transformOrigin: Item.Top

    Item {
        objectName: "header"
        Layout.fillWidth: true
        implicitHeight: 110

        Rectangle {
            objectName: "headerOverlay"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: 8
            radius: 4
            color: Theme.goldSoft
            transformOrigin: Item.Left
        }
        RowLayout {
            objectName: "titleGroup"
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.smallGap
            spacing: Theme.smallGap

            Rectangle {
                implicitWidth: 110
                implicitHeight: 110
                radius: 55
                color: Theme.paper

                Picture { objectName: "sectionIcon"; anchors.centerIn: parent; size: 84 }
            }
            Rectangle {
                implicitWidth: sectionTitle.implicitWidth + 2 * Theme.gap
                implicitHeight: 84
                radius: 42
                color: Theme.paper

                Label { id: sectionTitle; objectName: "sectionTitle"; anchors.centerIn: parent; style: "heading"; wrap: false }
            }
        }
    }
    ColumnLayout { objectName: "cards"; Layout.fillWidth: true; spacing: Theme.smallGap }
    Item { objectName: "footer"; Layout.fillWidth: true; implicitHeight: Theme.smallGap }
}
