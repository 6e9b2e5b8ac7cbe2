import QtQuick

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
            // The change waits for the cover, and the player for the change: it covers at once, and the logo
            // settles while the next scene loads.
            Track { target: logo; property: "scale"; from: 0.92; to: 1; duration: 0.2 }
            Cue { name: "FinishShow"; at: 0 }
        }
        Clip {
            name: "hide"
            FadeOut { target: sheet }
            Cue { name: "FinishHide" }
        }
    }
}
