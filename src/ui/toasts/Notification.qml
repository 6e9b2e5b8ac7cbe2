import QtQuick
import QtQuick.Layouts

// A card that drops in from the top edge. Touches beside it reach the screen beneath.
Item {
    id: notification

    property alias picture: icon.source
    property alias tint: slot.color
    // The picture fills a round slot instead of standing on a tile.
    property bool portrait: false
    property real topInset: 28

    anchors.fill: parent

    TapArea {
        id: toast

        objectName: "toast"
        x: 36
        y: Theme.safeTop + notification.topInset
        width: parent.width - 2 * x
        height: Math.max(156, row.implicitHeight + 56)
        Accessible.name: message.text

        Panel { anchors.fill: parent; color: Theme.ink }
        RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: slot.visible ? 28 : 48
            anchors.rightMargin: 40
            spacing: Theme.gap

            Rectangle {
                id: slot
                objectName: "toastIconSlot"
                implicitWidth: 124
                implicitHeight: 124
                radius: notification.portrait ? width / 2 : 36
                color: Theme.brandSoft

                Picture {
                    id: icon
                    objectName: "toastIcon"
                    anchors.centerIn: parent
                    source: "🔔"
                    size: notification.portrait ? slot.width : 80
                    round: notification.portrait
                }
            }
            ColumnLayout {
                objectName: "toastTextSlot"
                spacing: 4

                Label { objectName: "toastTitle"; style: "strong"; color: Theme.gold }
                Label { id: message; objectName: "toastMessage"; Layout.maximumHeight: 200; size: 40; color: Theme.card }
            }
        }
    }

    Animations {
        target: toast
        pose: "show"

        Clip {
            name: "show"
            SlideIn { dy: -320; duration: 0.35; ease: Easing.OutBack }
        }
        Clip {
            name: "hide"
            SlideOut { dy: -320; duration: 0.3 }
        }
    }
}
