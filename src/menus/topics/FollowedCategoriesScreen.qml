import QtQuick
import QtQuick.Layouts

ScreenFrame {
    id: screen

    property bool helpShown: false

    titleKey: "Category.followed_categories"
    actions: IconButton { objectName: "help"; icon: "help"; Accessible.name: Theme.text("Topics.help") }

    Pill { objectName: "topicCount"; Layout.alignment: Qt.AlignHCenter; size: 36; color: Theme.brand }
    RecyclingList { id: body; objectName: "topics"; Layout.fillHeight: true; spacing: 0 }

    overlay: [
        Animations {
            objectName: "bodyAnimator"
            target: body

            Clip { name: "show"; SlideIn { dy: 80; duration: 0.4 } }
            Clip { name: "hide"; FadeOut { duration: 0.3 } }
        },
        Item {
            id: help
            anchors.fill: parent
            visible: screen.helpShown

            Rectangle { anchors.fill: parent; color: Theme.scrim }
            Blocker {}
            Card {
                id: helpCard
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin

                Label { Layout.fillWidth: true; key: "Category.help_box"; wrap: true; centered: true }
                Button { objectName: "closeHelp"; key: "Common.ok" }
            }
            Animations {
                objectName: "helpAnimator"
                target: helpCard

                Clip { name: "show"; PopIn {} }
                Clip { name: "hide"; PopOut {} }
            }
        }
    ]
}
