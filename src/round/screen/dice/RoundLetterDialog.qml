import QtQuick
import QtQuick.Layouts

DialogFrame {
    id: dialog

    titleKey: "Game.letter_round_greeting_title"
    buttons: Button { id: ok; objectName: "ok"; key: "Round.lets_go" }

    Item {
        objectName: "throw"
        Layout.fillWidth: true
        implicitHeight: 540

        Rectangle { anchors.centerIn: parent; width: 520; height: 520; radius: 260; color: Theme.brandSoft }
        Burst { id: confetti; anchors.fill: parent; reach: 440; fall: 160 }
        Die { id: die; objectName: "die"; anchors.centerIn: parent; size: 380 }

        Animations {
            objectName: "throwAnimator"
            pose: "appear"

            Clip {
                name: "appear"
                PopIn { target: die; from: 0.2 }
                Track { target: die; property: "tumble"; from: -900; to: 0; duration: 1.5 }
                Track { target: die; property: "dy"; from: -130; to: 0; duration: 1.2; ease: Easing.OutBounce }
            }
        }
    }
    Label {
        id: message
        objectName: "message"
        opacity: 0
        style: "strong"
        size: 48
        centered: true
        onOpacityChanged: {
            if (opacity > 0 && !confetti.playing)
                confetti.play()
        }
    }

    Animations {
        pose: "appear"

        Clip {
            name: "appear"
            PopIn { target: dialog.card; from: 0.8 }
            Cue { name: "PlayRollAnim"; at: 0.1 }
        }
        Clip { name: "finish-roll"; PopIn { target: message } }
        Clip { name: "disappear"; PopOut { target: dialog.card; to: 0.85 } }
    }
}
