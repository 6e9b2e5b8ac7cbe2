import QtQuick
import Plinkary

Item {
    Rectangle { id: panel; objectName: "panel"; color: "black" }
    Item {
        id: rows
        Item { objectName: "first" }
        Item { objectName: "second" }
    }

    Animations {
        pose: "Show"

        Clip {
            name: "Show"
            Cue { name: "Shown" }
            Cue { name: "Halfway"; at: 0.3 }
            PopIn { target: panel }
            SlideIn { targets: rows.children; at: 0.1; stagger: 0.2; ease: Easing.Linear }
        }
        Clip {
            name: "Leave"; trigger: "hide"; next: "Blush"
            FadeOut { duration: 0.4; ease: Easing.Linear }
            Cue { name: "Hidden" }
        }
        Clip {
            name: "Blush"
            Track { target: panel; property: "color"; to: "red" }
        }
        Clip {
            name: "Beat"; when: "isPulse"; loop: true
            Pulse { target: panel; to: 2; duration: 0.4 }
            Cue { name: "Beat"; at: 0.1 }
        }
        Clip {
            name: "LateFade"
            FadeOut { target: panel; at: 0.2; ease: Easing.Linear }
        }
        Clip {
            name: "Mistyped"
            Track { property: "opcaity"; to: 1 }
        }
    }
}
