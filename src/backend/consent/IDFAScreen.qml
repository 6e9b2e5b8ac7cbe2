import QtQuick

Item {
    width: parent ? parent.width : 1080
    height: parent ? parent.height : 1920

    DialogFrame {
        id: frame

        picture: "icons/eye"
        titleKey: "IDFADialog.Header"
        buttons: Button { key: "Common.next" }

        Label { key: "IDFADialog.Content"; centered: true }
        Label { key: "IDFADialog.Tooltip"; style: "caption"; centered: true }
    }
    TapArea { objectName: "anywhere"; anchors.fill: parent; Accessible.name: Theme.text("Common.next") }
    Animations {
        pose: "enter"

        Clip {
            name: "enter"
            FadeIn { duration: 0.5 }
            Track { target: frame.card; property: "scale"; from: 0.7; to: 1; duration: 0.5; ease: Easing.OutBack }
        }
        Clip {
            name: "exit"
            FadeOut { duration: 0.5 }
            Track { target: frame.card; property: "scale"; from: 1; to: 0.7; duration: 0.5 }
        }
    }
}
