import QtQuick

// The round's clock: the seconds in a disc, at the head of a draining bar.
Item {
    id: timer

    property real mainFill: 1
    property real totalFill: 1
    // From 0 to 1 as the bars come in.
    property real grown: 0
    property color extraColor: Theme.sky
    property bool quickDraw: false
    property bool warning: false
    // Swings between 0 and 1 while something is urgent.
    property real beat: 0

    readonly property bool hasExtra: totalFill > mainFill

    implicitWidth: 560
    implicitHeight: 128

    Rectangle {
        id: track
        x: disc.width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x
        height: 60
        radius: height / 2
        color: Theme.brandDeep

        component Bar: Rectangle {
            property real fill

            y: 8
            width: 52 + (parent.width - 60) * fill
            height: parent.height - 16
            radius: height / 2
        }

        Bar {
            visible: timer.hasExtra
            fill: timer.totalFill * timer.grown
            color: Qt.tint(timer.extraColor, Theme.faded(Theme.card, timer.quickDraw ? 0 : timer.beat * 0.6))
        }
        Bar {
            fill: timer.mainFill * timer.grown
            color: timer.warning ? Qt.tint(Theme.coral, Theme.faded(Theme.card, timer.beat * 0.7)) : Theme.mint
        }
    }

    Rectangle {
        id: disc
        width: timer.height
        height: width
        radius: width / 2
        scale: timer.warning || timer.quickDraw ? 1 + 0.14 * timer.beat : 1
        color: timer.hasExtra ? timer.extraColor : timer.warning || timer.totalFill <= 0 ? Theme.danger : Theme.card
        border.color: Theme.card
        border.width: 8

        Label {
            objectName: "countdown"
            anchors.fill: parent
            anchors.margins: 14
            style: "number"
            size: 60
            color: Theme.textOn(disc.color)
            centered: true
        }
    }

    Picture {
        anchors.right: parent.right
        anchors.rightMargin: -14
        anchors.verticalCenter: parent.verticalCenter
        visible: timer.quickDraw
        source: "items/lightning"
        size: 104
    }

    SequentialAnimation on beat {
        running: timer.warning || timer.hasExtra
        loops: Animation.Infinite

        NumberAnimation { from: 0; to: 1; duration: 500 }
        NumberAnimation { to: 0; duration: 500 }
    }
}
