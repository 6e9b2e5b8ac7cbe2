import QtQuick
import QtQuick.Layouts

ScreenFrame {
    id: screen

    property bool searching: false

    titleKey: searching ? "" : "Game.opponent_select_header"
    showBack: !searching
    showHeader: true
    actions: Item {
        implicitWidth: fakeFriend.visible ? fakeFriend.implicitWidth : 0
        implicitHeight: Theme.touch
        visible: !screen.searching

        // A match against a fake friend, for testers only.
        IconButton {
            id: fakeFriend
            objectName: "fakeFriend"
            icon: "person"
            property var behaviours: ["ActiveByDebugMode"]
            property bool activeInDebugMode: true
        }
    }
    overlay: [
        EmptyState {
            anchors.centerIn: parent
            visible: opacity > 0
            opacity: screen.searching ? 1 : 0
            picture: "🔭"
            titleKey: "MatchScreens.searching"

            Behavior on opacity { NumberAnimation { duration: 450; easing.type: Easing.InCubic } }

            Spinner { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.gap }
        },
        Animations {
            objectName: "screenAnimator"
            target: screen

            Clip { name: "show"; Track { property: "opacity"; to: 1 } }
            Clip { name: "close"; FadeOut { at: 0.25; duration: 0.4 } }
        }
    ]

    RecyclingList { objectName: "opponents"; Layout.topMargin: -60 }
}
