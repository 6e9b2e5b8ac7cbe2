import QtQuick
import QtQuick.Layouts

ScreenFrame {
    id: screen

    property int pageCount: 0
    property int currentRound: 0

    padding: 0
    actions: [
        IconButton {
            objectName: "bonusInfo"
            icon: "info"
            property var behaviours: ["LoadUI"]
            property string uiName: "Game.BonusPointInfoDialog"
        },
        IconButton {
            objectName: "chat"
            icon: "chat"
            property var behaviours: ["LoadUI"]
            property string uiName: "Game.ChattingScreen"
            property string enterAnim: "SlideInFromRight"
            property string exitAnim: "SlideOutToRight"
        },
        IconButton { objectName: "resign"; icon: "flag" }
    ]
    overlay: [
        Row {
            x: Theme.margin + Theme.touch + 44
            y: Theme.safeTop + 36 + (Theme.touch - height) / 2
            visible: screen.pageCount > 1
            spacing: 16

            Repeater {
                model: screen.pageCount

                Rectangle {
                    required property int index

                    width: index === screen.currentRound ? 72 : 26
                    height: 26
                    radius: 13
                    color: Theme.faded(Theme.brand, index === screen.currentRound ? 1 : 0.25)

                    Behavior on width { NumberAnimation { duration: Theme.calm } }
                }
            }
        },
        Animations {
            objectName: "screenAnimator"
            target: screen
            pose: "appear"

            Clip { name: "appear"; FadeIn { duration: 0.25 } }
            Clip { name: "disappear"; FadeOut { at: 0.4; duration: 0.28 } }
        }
    ]

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.bottomMargin: Theme.margin

        Item {
            // The page in view; a fraction while the strip moves.
            property real page: 0

            objectName: "pages"
            anchors.fill: parent
        }
        IconButton {
            objectName: "previousRound"
            x: Theme.margin
            y: 48
            visible: screen.currentRound > 0
            icon: "chevron-left"
            style: "soft"
        }
        IconButton {
            objectName: "nextRound"
            x: parent.width - width - Theme.margin
            y: 48
            visible: screen.currentRound < screen.pageCount - 1
            icon: "chevron-right"
            style: "primary"
        }
    }
}
