import QtQuick
import QtQuick.Layouts

DialogFrame {
    id: panel

    // How far the card has opened for the notice and its button, from 0 to 1.
    property real opened: 0

    dimmed: true

    LockPageDetailUI { pageName: "Tournament"; titleKey: "MenuFrame.tournament"; picture: "scenes/tournament"; unlockKey: "menu.rank_unlock_page_tournament" }
    LockPageDetailUI { pageName: "StoryMode"; titleKey: "MenuFrame.story"; picture: "scenes/story"; unlockKey: "menu.rank_unlock_page_storymode" }
    LockPageDetailUI { pageName: "TimeTrial"; titleKey: "Menu.main_menu_time_trial"; picture: "scenes/time_trial"; unlockKey: "menu.rank_unlock_timetrial" }

    Item {
        Layout.fillWidth: true
        implicitHeight: panel.opened * notice.implicitHeight
        visible: panel.opened > 0

        Label { id: notice; objectName: "unlockNotice"; width: parent.width; centered: true }
    }

    buttons: Item {
        Layout.fillWidth: true
        implicitHeight: close.implicitHeight

        Button { id: close; objectName: "closeLock"; width: parent.width; key: panel.opened > 0 ? "Common.ok_go" : "Common.okay" }
    }

    overlay: [
        Burst { anchors.centerIn: parent; reach: 560; visible: panel.opened > 0; autoPlay: true },
        Animations {
            objectName: "lockAnimator"
            target: panel

            Clip {
                name: "locked"
                Track { property: "opened"; from: 0; to: 0 }
                PopIn { target: panel.card; from: 0.8 }
            }
            Clip {
                name: "unlock"
                duration: 3.5
                PopIn { target: panel.card; from: 0.8 }
                Track { property: "opened"; from: 0; to: 1; at: 1; duration: 1 }
                FadeIn { target: notice; at: 1.8; duration: 0.5 }
                Cue { name: "OnUnlocked" }
            }
        }
    ]
}
