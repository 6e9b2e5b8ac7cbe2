import QtQuick
import QtQuick.Layouts
import Plinkary

// One statistic. Its handler shows one of the three holders: a picture with a line, a number, or a gauge.
TapArea {
    id: block

    property string key
    property color tint: Theme.brandSoft

    implicitWidth: 300
    implicitHeight: 330
    Layout.fillWidth: true
    Layout.preferredWidth: 300
    Accessible.name: caption.displayText

    Rectangle {
        anchors.fill: parent
        radius: Theme.smallRadius
        color: block.tint
        scale: block.down && block.interactable ? 0.96 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 8

        // Room for two lines in every block, so that the figures of one row stay level when a caption wraps.
        Label { id: caption; key: block.key; style: "caption"; color: Theme.inkSoft; centered: true; Layout.fillWidth: true; Layout.preferredHeight: 2 * Math.ceil(1.25 * Theme.captionSize) }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                objectName: "goIcon"
                anchors.fill: parent
                visible: false
                spacing: 6

                Item {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 130
                    implicitHeight: 130

                    Picture { objectName: "imgIcon"; anchors.fill: parent }
                    Picture { anchors.fill: parent; source: "avatars/default"; round: true; visible: loader.visible }
                    Picture { id: loader; objectName: "imgLoader"; anchors.fill: parent; round: true }
                }
                Label { objectName: "textSubText"; Layout.fillWidth: true; style: "strong"; size: Theme.captionSize; centered: true }
            }
            Item {
                objectName: "goAmount"
                anchors.fill: parent
                visible: false

                Label { objectName: "textNumber"; anchors.centerIn: parent; width: parent.width; style: "number"; size: 96; centered: true; color: Theme.brand }
            }
            ColumnLayout {
                objectName: "goRatio"
                anchors.fill: parent
                visible: false
                spacing: Theme.smallGap

                Label { objectName: "textPercent"; Layout.fillWidth: true; Layout.fillHeight: true; style: "number"; size: 96; centered: true; color: Theme.success }
                ProgressBar { objectName: "imgFill"; Layout.fillWidth: true; implicitHeight: 32; color: Theme.card; fillColor: Theme.mint }
            }
        }
    }
}
