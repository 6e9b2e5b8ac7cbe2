import QtQuick
import QtQuick.Layouts

ScreenFrame {
    id: screen

    // win, lose or draw
    property string outcome: "win"
    property string word
    property int roundCount: 0

    hasBack: false
    color: outcome === "lose" ? Theme.ink : Theme.brand
    spacing: 0
    footer: RowLayout {
        id: buttons
        spacing: 20

        Button {
            objectName: "continue"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            style: rematch.visible ? "secondary" : "gold"
        }
        Button {
            id: rematch
            objectName: "rematch"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            key: "GameOver.button_rematch"
            icon: "refresh"
            style: "gold"
        }
    }
    overlay: Animations {
        objectName: "screenAnimator"
        target: screen
        pose: "appear"

        Clip {
            name: "appear"
            FadeIn { duration: 0.25 }
            Cue { name: "PlayTitleAppearAnim"; at: 0.2 }
            PopIn { target: players; at: 0.5; duration: 0.4 }
            Cue { name: "PlayHeadEffectAppearAnim"; at: 0.8 }
            Cue { name: "PlayRoundAppearAnim"; at: 0.9 }
            SlideIn { target: buttons; at: 1.4 }
        }
        Clip {
            name: "disappear"
            Cue { name: "PlayTitleDisappearAnim"; at: 0 }
            Cue { name: "PlayHeadEffectDisappearAnim"; at: 0 }
            Cue { name: "PlayRoundDisappearAnim"; at: 0 }
            FadeOut { at: 0.4; duration: 0.28 }
        }
    }

    Spacer {}
    Item {
        Layout.fillWidth: true
        implicitHeight: 240

        Row {
            property int letterCount: 1
            readonly property real tileSize: Math.min(170, (parent.width + spacing) / letterCount - spacing)
            readonly property var colorPalate: ({
                    win: [Theme.gold, Theme.sky, Theme.coral, Theme.mint],
                    lose: [Theme.coral, Theme.coralSoft],
                    draw: [Theme.sky, Theme.skySoft]
                })[screen.outcome]

            objectName: "titleWord"
            anchors.centerIn: parent
            spacing: 12
            Accessible.role: Accessible.StaticText
            Accessible.name: screen.word
        }
    }
    Item {
        id: players
        Layout.fillWidth: true
        implicitHeight: Math.max(local.implicitHeight, opponent.implicitHeight) + 178

        WinnerAura { objectName: "playerAura"; view: local }
        WinnerAura { objectName: "opponentAura"; view: opponent }
        GameOverPlayer { id: local; objectName: "localPlayer" }
        Rectangle { x: (players.width - width) / 2; y: 270; width: 36; height: 14; radius: 7; color: Theme.gold }
        GameOverPlayer { id: opponent; objectName: "opponentPlayer"; x: players.width - width; mirrored: true }
        WinnerCrown { objectName: "winEffect"; view: local }
        WinnerCrown { objectName: "loseEffect"; view: opponent }
        Burst { objectName: "confetti"; anchors.centerIn: parent; count: 60; reach: 640; seconds: 2 }
    }
    ColumnLayout {
        objectName: "roundLines"
        Layout.fillHeight: false
        // The lines come over the first frames, in the room kept for them: a GameOverRoundPanel each.
        Layout.preferredHeight: Math.max(0, screen.roundCount * (128 + spacing) - spacing)
        spacing: 16
    }
    Spacer {}

    component GameOverPlayer: PlayerView {
        y: 150
        width: parent.width / 2 - 24
        avatarSize: 250
        scoreSize: 130
        nameGap: 36
        enabled: false
        // The players pop in half a second after the screen.
        avatar.picturesAside: true
    }
}
