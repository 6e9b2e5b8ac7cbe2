import QtQuick
import QtQuick.Layouts
import Plinkary

MenuPage {
    id: page

    property bool hasMatch: false
    property bool asksForPush: false

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: 20
        anchors.bottomMargin: 60
        spacing: 20

        RowLayout {
            id: heading
            Layout.bottomMargin: -20

            Label { Layout.fillWidth: true; key: "Menu.main_menu_versus"; style: "title"; size: 66 }
            // A tester's gift: it pays at every tap, so it shows only in debug mode, and is made only then.
            Loader {
                property var behaviours: ["ActiveByDebugMode"]
                property bool activeInDebugMode: true
                property bool activeInPretendProductionMode: false

                objectName: "bonusLoader"
                active: false
                sourceComponent: IconButton {
                    property string bundleId: "bonus_coins"

                    objectName: "bonus"
                    icon: "gift"
                    style: "quiet"
                    textColor: Theme.inkSoft
                    Accessible.name: Theme.text("WinBonus.title")
                }
            }
            IconButton {
                property string bundleId: "free_coins"

                objectName: "freeCoin"
                icon: "video"
                style: "quiet"
                textColor: Theme.inkSoft
                Accessible.name: Theme.text("Menu.free_coins")
            }
            IconButton { objectName: "refresh"; icon: "refresh"; style: "quiet"; textColor: Theme.inkSoft; Accessible.name: Theme.text("MenuFrame.refresh") }
        }

        FollowedTopicsView { objectName: "followedTopics" }

        // Only a player who has turned notifications off is asked, so the row is made only for them (`ChildOnUse`).
        Loader {
            objectName: "turnOnPushLoader"
            Layout.fillWidth: true
            Layout.topMargin: Theme.smallGap
            visible: page.asksForPush
            active: false
            sourceComponent: ListRow { objectName: "turnOnPush"; key: "Menu.turn_on_push_header"; detailKey: "Menu.turn_on_push_description"; icon: "bell"; tileColor: Theme.goldSoft }
        }

        Item {
            id: room
            Layout.fillWidth: true
            Layout.fillHeight: true

            RecyclingList { objectName: "matches"; anchors.fill: parent; visible: page.hasMatch; spacing: 16 }
            // Made only for a player without matches, once the page has said whether there are any.
            FillIn {
                id: noMatch
                anchors.centerIn: parent
                active: !page.hasMatch
                scale: Math.min(1, room.height / (implicitHeight + Theme.gap))
                sourceComponent: EmptyState {
                    picture: "scenes/empty_matches"
                    titleKey: "MenuFrame.no_matches"
                    key: "Menu.default_content_vorn_mode"
                }
            }
        }

        Button {
            id: play
            objectName: "newGame"
            key: "Menu.main_menu_play"
            icon: "play"
            style: "gold"
            sound: "Play"
            implicitHeight: 168

            property var behaviours: ["GameEventTrackingButton"]
            property string eventId: "Button/Play"
            property string data: "Versus"
        }
    }

    Animations {
        pose: "Construct"

        Clip {
            name: "Construct"
            duration: 0.6
            Cue { name: "OnConstruct"; at: 0 }
            FadeIn { target: heading }
            SlideIn { target: play; at: 0.1; dy: 60 }
        }
        Clip {
            name: "Destruct"
            duration: 0.6
            Cue { name: "OnDestruct"; at: 0 }
            FadeOut { targets: [heading, play] }
        }
    }
    Animations {
        objectName: "noMatchAnimator"
        target: noMatch

        Clip { name: "show"; PopIn { from: 0.9; duration: 0.4 } }
        Clip { name: "hide"; FadeOut {} }
    }
}
