import QtQuick

// The first thing on the screen. It stays behind the loading bar and the login screen, which cues its clips.
Item {
    id: splash

    objectName: "SplashRoot"
    anchors.fill: parent

    Backdrop { color: Theme.brand }

    Item {
        id: middle

        anchors.horizontalCenter: parent.horizontalCenter
        y: splash.height * 0.33 - height / 2
        width: 900
        height: 640

        Picture { source: "brand/logo"; width: 900; height: 420 }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            spacing: Theme.gap

            Repeater {
                model: ["🍉", "🦊", "🌍", "⚽", "🎬"]

                Rectangle {
                    required property string modelData
                    required property int index

                    width: 132
                    height: width
                    radius: Theme.smallRadius + 8
                    rotation: index % 2 === 0 ? -6 : 5
                    antialiasing: true
                    color: "#2EFFFFFF"

                    Picture { anchors.centerIn: parent; source: parent.modelData; size: 84 }
                }
            }
        }
    }

    // The ground under the login buttons.
    Rectangle {
        id: sheet

        y: splash.height * 0.6
        width: splash.width
        height: splash.height
        radius: 2 * Theme.radius
        color: Theme.paper
        opacity: 0
    }

    Animations {
        Clip { name: "show-mid"; FadeIn { target: middle } SlideIn { target: sheet } }
        Clip { name: "hide-mid"; FadeOut { target: middle } SlideOut { target: sheet; at: 0.5 } }
        Clip { name: "show-bot"; SlideIn { target: sheet } }
    }
}
