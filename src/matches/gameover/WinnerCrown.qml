import QtQuick

// Drops onto the winner's avatar.
Item {
    id: effect

    required property PlayerView view

    x: view.x + view.avatar.x + view.avatarSize / 2
    y: view.y

    Picture { id: crown; x: -width / 2; y: -height * 0.8; source: "items/crown"; size: 140 }
    Animations {
        pose: "appear"

        Clip { name: "appear"; SlideIn { target: crown; dy: -160; duration: 0.5; ease: Easing.OutBounce } Cue { name: "PlayParticelEffect"; at: 0.2 } }
        Clip { name: "disappear"; FadeOut { target: crown } }
    }
}
