import QtQuick

// A reward day on the milestone bar, placed at its share of the bar's length.
TapArea {
    id: mark

    property real fraction: 0
    property bool active: false

    x: fraction * (parent ? parent.width : 0) - width / 2
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    width: 150
    height: 150
    Accessible.name: dayMark.text

    Rectangle {
        objectName: "border"
        anchors.fill: parent
        radius: width / 2
        color: mark.active ? Theme.goldSoft : Theme.card
        border.color: mark.active ? Theme.gold : Theme.line
        border.width: 10
        scale: mark.down && mark.active ? 0.94 : 1

        Picture { objectName: "rewardIcon"; anchors.centerIn: parent; size: 96 }
    }
    Pill {
        id: dayMark
        objectName: "dayMark"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.bottom
        size: Theme.captionSize
        color: mark.active ? Theme.coral : Theme.ink
    }
}
