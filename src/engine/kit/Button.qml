import QtQuick
import QtQuick.Layouts

// A chunky button that sinks when pressed. Children are drawn on its face.
TapArea {
    id: button

    // primary, secondary, gold, success, danger, sky, soft or quiet
    property string style: "primary"
    property string text
    property string key
    // A glyph, or a picture in its own colours, before the text.
    property string icon
    property string picture
    // A price after the text, with the picture of its currency.
    property string price
    property string currency: "items/coin"
    property bool small: false
    property bool pulse: false
    property color color: ({
            secondary: Theme.card,
            gold: Theme.gold,
            success: Theme.success,
            danger: Theme.danger,
            sky: Theme.sky,
            soft: Theme.brandSoft,
            quiet: Theme.faded(Theme.card, 0)
        })[style] ?? Theme.brand
    property color textColor: style === "secondary" || style === "soft" || style === "quiet" ? Theme.brand : Theme.textOn(color)
    property real radius: small ? 36 : Theme.radius
    property real padding: small ? 32 : 48
    property real iconSize: small ? 48 : 60
    property int textSize: small ? 40 : 50
    default property alias content: face.data

    readonly property string displayText: key !== "" ? Theme.text(key) : text

    implicitWidth: Math.max(Theme.touch, row.implicitWidth + 2 * padding)
    implicitHeight: small ? Theme.touch : 152
    Layout.fillWidth: Theme.isColumn(parent) && !small
    Accessible.name: displayText !== "" ? displayText : price

    QtObject {
        id: look

        readonly property bool isFlat: button.style === "quiet"
        readonly property real lip: isFlat ? 0 : Theme.lip
        readonly property color fill: button.interactable || isFlat ? button.color : Theme.well
        readonly property color ink: button.interactable ? button.textColor : Theme.inkSoft
    }

    Item {
        id: body

        anchors.fill: parent

        SequentialAnimation on scale {
            running: button.pulse && button.visible
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation { to: 1.04; duration: 550; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 550; easing.type: Easing.InOutSine }
        }

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: look.lip
            visible: !look.isFlat
            radius: button.radius
            color: Theme.lipOf(look.fill)
        }

        Rectangle {
            id: face

            y: button.down ? look.lip * 0.8 : 0
            width: parent.width
            height: parent.height - look.lip
            radius: button.radius
            color: look.isFlat && button.down ? Theme.faded(look.ink, 0.12) : look.fill
            border.color: Theme.line
            border.width: Qt.colorEqual(look.fill, Theme.card) ? 3 : 0

            Behavior on y { NumberAnimation { duration: 60 } }

            RowLayout {
                id: row

                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - Math.min(button.padding, 24) * 2)
                spacing: 16

                // The parts that only some buttons show are made only for those.
                Loader {
                    active: button.icon !== "" || button.picture !== ""
                    visible: active
                    sourceComponent: Picture {
                        source: button.icon !== "" ? "icons/" + button.icon : button.picture
                        size: button.iconSize
                        color: button.icon !== "" ? look.ink : "white"
                    }
                }
                // Many buttons show only a glyph, and a label costs as much as the rest of the button.
                Loader {
                    Layout.fillWidth: true
                    Layout.maximumHeight: face.height - 12
                    active: button.displayText !== ""
                    visible: active
                    sourceComponent: Label {
                        text: button.displayText
                        style: "heading"
                        size: button.textSize
                        color: look.ink
                        centered: true
                    }
                }
                Loader {
                    Layout.leftMargin: button.displayText !== "" ? 8 : 0
                    active: button.price !== ""
                    visible: active
                    sourceComponent: RowLayout {
                        spacing: row.spacing

                        Picture {
                            Layout.rightMargin: -4
                            visible: source !== ""
                            source: button.currency
                            size: button.iconSize

                            // A coin would vanish into a gold face.
                            Rectangle { anchors.fill: parent; anchors.margins: -3; z: -1; visible: button.style === "gold"; radius: width / 2 }
                        }
                        Label {
                            text: button.price
                            style: "number"
                            size: button.textSize
                            color: look.ink
                        }
                    }
                }
            }
        }
    }
}
