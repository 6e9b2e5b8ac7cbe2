import QtQuick
import QtQuick.Layouts

ScreenFrame {
    id: frame

    titleKey: "Game.reveal_header"
    color: Theme.brand
    footer: Item { implicitHeight: 1 }

    Label { id: category; objectName: "categoryName"; style: "heading"; size: 60; color: Theme.gold; centered: true }
    Panel {
        id: sheet
        Layout.fillHeight: true

        RecyclingList {
            objectName: "allAnswers"
            anchors.fill: parent
            anchors.topMargin: sheet.radius
            anchors.bottomMargin: sheet.radius
            spacing: 0
        }
    }

    Animations {
        pose: "appear"

        Clip {
            name: "appear"
            FadeIn { target: frame }
            PopIn { target: category; at: 0.3; duration: 0.5 }
            SlideIn { target: sheet; dy: 600; at: 0.7; duration: 0.8 }
            // With the sheet, so that the answers ride in on it rather than leave it blank for a second.
            Cue { name: "playShowItem"; at: 0.7 }
        }
        Clip {
            name: "disappear"
            Cue { name: "playHideItem"; at: 0 }
            SlideOut { target: sheet; dy: 600; at: 0.2; duration: 0.4 }
            FadeOut { target: frame; at: 0.6; duration: 0.4 }
        }
    }
}
