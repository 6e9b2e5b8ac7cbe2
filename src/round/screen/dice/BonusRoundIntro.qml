import QtQuick
import QtQuick.Layouts

// What lies over the round screen while a bonus round is announced.
Item {
    id: intro

    property bool blocking: false

    // A slanted band between `head` and `tail`, both shares of its length, with a caption that slides along it.
    component Ribbon: Item {
        id: ribbon

        property real head: 0
        property real tail: 0
        property alias color: band.color
        property string captionKey
        property int captionSize: 104
        readonly property Item caption: label

        anchors.horizontalCenter: parent.horizontalCenter
        width: 1400
        height: 200
        rotation: -9

        Rectangle {
            id: band
            x: ribbon.width * Math.min(ribbon.head, ribbon.tail)
            width: ribbon.width * Math.abs(ribbon.head - ribbon.tail)
            height: ribbon.height
            antialiasing: true
        }
        Label {
            id: label
            anchors.centerIn: parent
            width: 860
            height: ribbon.height
            style: "display"
            key: ribbon.captionKey
            size: ribbon.captionSize
            color: Theme.textOn(band.color)
            uppercase: true
            centered: true
        }
    }

    component Blinks: Item {
        id: blinks

        property var spots: []
        property real grown: 0

        anchors.fill: parent

        Repeater {
            model: blinks.spots

            Picture {
                required property var modelData

                x: modelData[0]
                y: modelData[1]
                size: modelData[2]
                scale: blinks.grown
                source: "items/star"
            }
        }
    }

    anchors.fill: parent

    Backdrop {
        visible: opacity > 0
        opacity: intro.blocking ? 1 : 0
        color: Theme.brandDeep

        Behavior on opacity { NumberAnimation { duration: Theme.calm } }

        Blocker { enabled: intro.blocking }
    }

    Die { objectName: "bonusDie"; anchors.horizontalCenter: parent.horizontalCenter; y: intro.height / 2 - 660; visible: false; size: 500 }

    Item {
        objectName: "bonusBanner"
        y: intro.height / 2
        width: intro.width
        height: 440
        visible: false

        Ribbon { id: lower; y: 216; head: 1; tail: 1; color: Theme.sky; captionKey: "Round.letter_mode"; captionSize: 84 }
        Ribbon { id: upper; color: Theme.gold; captionKey: "BonusRound.title" }
        Blinks { id: bannerBlinks; spots: [[70, -60, 110], [900, -210, 80], [150, 520, 76], [860, 400, 120]] }

        Animations {
            objectName: "bannerAnimator"
            pose: "Sweep"

            Clip {
                name: "Sweep"
                Track { target: upper; property: "head"; from: 0; to: 1; duration: 0.6 }
                Track { target: lower; property: "head"; from: 1; to: 0; duration: 0.6 }
                Track { target: upper.caption; property: "dx"; from: -1500; to: -44; at: 0.1; duration: 0.6; ease: Easing.OutBack }
                Track { target: lower.caption; property: "dx"; from: 1500; to: 44; duration: 0.6; ease: Easing.OutBack }
                Track { target: bannerBlinks; property: "grown"; from: 0; to: 1; at: 0.7; duration: 0.6; ease: Easing.OutBack }
                Cue { name: "showComplete"; at: 1.3 }
                Track { target: upper.caption; property: "dx"; to: 45; at: 1.8; duration: 1.5; ease: Easing.InCubic }
                Track { target: lower.caption; property: "dx"; to: -45; at: 1.8; duration: 1.5; ease: Easing.InCubic }
                Track { target: upper; property: "tail"; to: 1; at: 3.3; duration: 0.6 }
                Track { target: lower; property: "tail"; to: 0; at: 3.3; duration: 0.6 }
                Track { target: upper.caption; property: "dx"; to: 1500; at: 3.3; duration: 0.6 }
                Track { target: lower.caption; property: "dx"; to: -1500; at: 3.3; duration: 0.6 }
                Track { target: bannerBlinks; property: "grown"; to: 0; at: 3.6; duration: 0.6; ease: Easing.InBack }
            }
        }
    }

    Item {
        objectName: "bonusTitle"
        y: intro.height / 2 - 40
        width: intro.width
        height: 620
        visible: false

        Rectangle {
            id: banner
            width: parent.width
            height: 380
            color: Theme.gold

            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width - 200
                spacing: 16

                Label { key: "BonusRound.title"; style: "display"; size: 96; uppercase: true; centered: true }
                Label { objectName: "bonusMessage"; style: "strong"; size: 48; centered: true }
            }
        }
        Blinks { id: titleBlinks; spots: [[90, -170, 110], [880, -250, 84], [60, 450, 76], [920, 420, 96]] }
        Button {
            id: ok
            objectName: "ok"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 560
            style: "secondary"
            key: "Round.lets_go"
        }

        Animations {
            objectName: "titleAnimator"
            pose: "Open"

            Clip {
                name: "Open"
                Track { target: banner; property: "scaleX"; from: 0; to: 1; duration: 0.6 }
                Track { target: titleBlinks; property: "grown"; from: 0; to: 1; at: 0.6; duration: 0.6; ease: Easing.OutBack }
                PopIn { target: ok; from: 0; at: 0.6 }
                Cue { name: "show" }
            }
            // The clock starts at OK, so the title gets out of the way at once.
            Clip {
                name: "Close"
                Track { target: banner; property: "scaleX"; to: 0 }
                Track { target: titleBlinks; property: "grown"; to: 0 }
                PopOut { target: ok }
                Cue { name: "closed" }
            }
        }
    }
}
