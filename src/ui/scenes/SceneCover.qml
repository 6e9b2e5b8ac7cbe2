import QtQuick
import Plinkary

// Hides a change of scene.
Item {
    anchors.fill: parent

    Blocker {}
    Backdrop {
        id: sheet
        color: Theme.brand

        Picture { id: logo; anchors.centerIn: parent; source: "brand/logo"; width: 720; height: 336 }
    }

    Animations {
        start: "show"
        pose: "show"

        Clip {
            name: "show"
            // Short: the change waits for it, and the player waits for the change.
            FadeIn { target: sheet; duration: 0.06 }
            Track { target: logo; property: "scale"; from: 0.92; to: 1; duration: 0.06 }
            Cue { name: "FinishShow" }
        }
        Clip {
            name: "hide"
            FadeOut { target: sheet }
            Cue { name: "FinishHide" }
        }
    }
}
