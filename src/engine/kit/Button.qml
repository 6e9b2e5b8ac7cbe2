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
    // A chain rather than a table looked up by style, which would be a new object at every evaluation.
    property color color: style === "secondary" ? Theme.card
                          : style === "gold" ? Theme.gold
                          : style === "success" ? Theme.success
                          : style === "danger" ? Theme.danger
                          : style === "sky" ? Theme.sky
                          : style === "soft" ? Theme.brandSoft
                          : style === "quiet" ? Theme.faded(Theme.card, 0)
                          : Theme.brand
    property color textColor: style === "secondary" || style === "soft" || style === "quiet" ? Theme.brand : Theme.textOn(color)
    property real radius: small ? 36 : Theme.radius
    property real padding: small ? 32 : 48
    property real iconSize: small ? 48 : 60
    property int textSize: small ? 40 : 50
    default property alias content: face.data

    readonly property string displayText: key !== "" ? Theme.text(key) : text

    // Summed from the parts, as a pill's is, rather than read from the row, which tells a new size only at its polish.
    readonly property real contentWidth: (glyphPart.active ? Math.ceil(glyphPart.implicitWidth) : 0)
                                         + (captionPart.active ? Math.ceil(captionPart.implicitWidth) : 0)
                                         + (pricePart.active ? pricePart.Layout.leftMargin + look.priceWidth : 0)
                                         + (glyphPart.active && (captionPart.active || pricePart.active) ? row.spacing : 0)
                                         + (captionPart.active && pricePart.active ? row.spacing : 0)

    implicitWidth: Math.max(Theme.touch, contentWidth + 2 * padding)
    implicitHeight: small ? Theme.touch : 152
    Layout.fillWidth: Theme.isColumn(parent) && !small
    Accessible.name: displayText !== "" ? displayText : price

    QtObject {
        id: look

        readonly property bool isFlat: button.style === "quiet"
        readonly property real lip: isFlat ? 0 : Theme.lip
        readonly property color fill: button.interactable || isFlat ? button.color : Theme.well
        readonly property color ink: button.interactable ? button.textColor : Theme.inkSoft
        // What the price's own row takes, which it sets as soon as its parts change.
        property real priceWidth: 0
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
                width: Math.min(button.contentWidth, parent.width - Math.min(button.padding, 24) * 2)
                spacing: 16

                // The parts that only some buttons show are made only for those.
                Loader {
                    id: glyphPart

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
                    id: captionPart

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
                    id: pricePart

                    Layout.leftMargin: button.displayText !== "" ? 8 : 0
                    active: button.price !== ""
                    visible: active
                    sourceComponent: RowLayout {
                        spacing: row.spacing

                        Binding {
                            target: look
                            property: "priceWidth"
                            value: (coin.shown ? Math.ceil(coin.implicitWidth) + coin.Layout.rightMargin + row.spacing : 0) + Math.ceil(amount.implicitWidth)
                        }

                        Picture {
                            id: coin

                            readonly property bool shown: source !== ""

                            Layout.rightMargin: -4
                            visible: shown
                            source: button.currency
                            size: button.iconSize

                            // A coin would vanish into a gold face.
                            Rectangle { anchors.fill: parent; anchors.margins: -3; z: -1; visible: button.style === "gold"; radius: width / 2 }
                        }
                        Label {
                            id: amount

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
