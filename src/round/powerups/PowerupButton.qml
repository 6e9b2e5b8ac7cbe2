import QtQuick
import QtQuick.Layouts

// A power-up with its price, or with how many the player holds.
TapArea {
    id: button

    property string powerupId
    // The tutorial never hides it.
    property bool alwaysUnlock: false
    property string picture: "items/" + powerupId
    property bool blocked: false
    // The text key of why it cannot be used now, when the round says.
    property string note

    implicitWidth: 250
    implicitHeight: Theme.touch
    sound: "Powerup"
    interactable: false
    enabled: face.visible && !blocked
    Accessible.name: Theme.text("gameitem." + powerupId)

    // A highlight lifts this item out of the button and above the dialogs. The round shows it once it knows the
    // button's state, so that its pictures are drawn once, as they will be seen, or not at all for a locked power-up.
    Item {
        id: face
        objectName: "face"

        visible: false
        width: button.width
        height: button.height
        z: 1e9 - 1

        Panel {
            id: background
            objectName: "background"

            y: button.down ? 6 : 0
            width: face.width
            height: face.height - 8
            radius: height / 2
            raised: button.interactable && !button.down
            color: button.interactable ? Theme.card : Theme.well

            RowLayout {
                anchors.centerIn: parent
                spacing: Theme.smallGap / 2

                Picture {
                    id: powerupIcon

                    source: button.picture
                    size: 84
                    grey: !button.interactable
                }
                Label {
                    objectName: "cost"

                    Layout.leftMargin: Theme.smallGap / 2
                    visible: text !== ""
                    style: "strong"
                    wrap: false
                    color: button.interactable ? Theme.ink : Theme.inkSoft
                }
                Picture {
                    objectName: "currencyIcon"

                    visible: source !== ""
                    size: 48
                    grey: !button.interactable
                }
            }
        }
    }

    Animations {
        Clip {
            name: "Normal"
            Pulse { target: powerupIcon }
        }
    }
}
