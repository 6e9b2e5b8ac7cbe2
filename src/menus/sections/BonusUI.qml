import QtQuick
import Plinkary

// The win bonus on a bar of its own.
Item {
    id: host

    anchors.fill: parent

    BonusWinButton {
        id: bonus
        objectName: "bonusWin"
        x: Theme.margin
        y: Theme.safeTop + 24
        width: host.width - 2 * x
    }

    Animations {
        target: bonus

        Clip { name: "Construct"; duration: 0.5; PopIn {} }
        Clip { name: "Destruct"; FadeOut {} }
    }
}
