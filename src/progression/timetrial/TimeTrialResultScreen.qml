import QtQuick
import QtQuick.Layouts

ScreenFrame {
    id: screen

    color: Theme.brand
    titleKey: "TimeTrial.time_trial_result_header"
    footer: Button { objectName: "playAgain"; key: "TimeTrial.button_play"; icon: "play"; style: "gold"; sound: "Play"; implicitHeight: 168 }

    Spacer {}
    Item {
        Layout.fillWidth: true
        implicitHeight: 420

        Sunburst { anchors.centerIn: parent; size: 900; spinning: true }
        Picture { id: hero; anchors.centerIn: parent; source: "scenes/time_trial"; size: 480 }
    }
    Card {
        id: scoreCard

        Label { Layout.fillWidth: true; style: "heading"; key: "TimeTrial.label_score"; centered: true }
        Label { objectName: "currentScore"; Layout.fillWidth: true; style: "display"; size: 150; color: Theme.brand; centered: true; text: "{0}" }
    }
    RowLayout {
        id: figures
        spacing: Theme.gap

        Card {
            Layout.fillWidth: true
            color: Theme.goldSoft

            Label { Layout.fillWidth: true; style: "strong"; key: "TimeTrial.label_highscore"; centered: true }
            Label { objectName: "highScore"; Layout.fillWidth: true; style: "number"; size: 80; centered: true; text: "{0}" }
        }
        Card {
            Layout.fillWidth: true
            color: Theme.skySoft

            Label { Layout.fillWidth: true; style: "strong"; key: "TimeTrial.label_rank"; centered: true }
            Label { objectName: "rank"; Layout.fillWidth: true; style: "number"; size: 80; centered: true }
        }
    }
    Spacer {}

    overlay: Animations {
        objectName: "resultAnimator"
        target: screen

        Clip {
            name: "Show"
            PopIn { target: hero; from: 0.6; duration: 0.4 }
            SlideIn { target: scoreCard; dy: 80; at: 0.2 }
            Cue { name: "AnimationCurrentScore"; at: 0.35 }
            SlideIn { target: figures; dy: 80; at: 0.5 }
            Cue { name: "AnimationHighestScore"; at: 0.7 }
            Cue { name: "AnimationPlayerRank"; at: 0.9 }
        }
        Clip { name: "Hide"; FadeOut { duration: 0.25 } }
    }
}
