import QtQuick
import QtQuick.Layouts

DialogFrame {
    id: dialog

    Spinner { id: spinner; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.gap }
    Label { id: message; objectName: "message"; Layout.topMargin: Theme.smallGap; style: "strong"; centered: true }

    Animations {
        pose: "enter"

        Clip {
            name: "enter"
            Track { target: dialog.card; property: "scaleY"; from: 0; to: 1; at: 0.1; duration: 0.45; ease: Easing.OutBack }
            FadeIn { targets: [spinner, message]; at: 0.55; duration: 0.2 }
        }
        Clip {
            name: "exit"
            FadeOut { targets: [spinner, message]; duration: 0.25 }
            Track { target: dialog.card; property: "dy"; to: -dialog.height; at: 0.25; ease: Easing.InQuad }
        }
    }
}
