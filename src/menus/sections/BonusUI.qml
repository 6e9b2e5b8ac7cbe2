import QtQuick

// The win bonus in the menu's head, at the left of the free coins.
Item {
    id: host

    anchors.fill: parent

    BonusWinButton {
        id: bonus
        objectName: "bonusWin"
        x: Theme.margin
        y: Theme.safeTop + Theme.menuBonusTop
        width: Theme.menuBonusWidth
    }

    Animations {
        target: bonus

        // Once it is in, so that the player sees the new lights come on.
        Clip {
            name: "Construct"
            duration: 0.5
            FadeIn {}
            Cue { name: "PlayAnimationWinBonus" }
        }
        Clip { name: "Destruct"; FadeOut {} }
    }
}
