import QtQuick
import QtQuick.Layouts

// One row of the time trial's ladder. The code sets the state; the row draws it.
Item {
    id: row

    property real rowHeight: 92
    // 0 folds the content away.
    property real grow: 1
    property real textOpacity: 1
    // How far above the playing row it stands.
    property int shade: 0
    // Set while a shade is forced, which takes its colour at once.
    property bool shadeAtOnce: false
    property bool playing: false
    property real timeLeft: 1
    property bool correct: false
    property bool timeOut: false
    property bool incorrect: false
    property bool duplicated: false

    readonly property var overlays: [Theme.card, "#ECEAFB", "#DAD6F6", "#C6C0F0", "#B1A9EA"]
    readonly property var inks: [Theme.ink, Theme.ink, "#3D3F66", "#4A4C73", "#55577D"]

    Layout.fillWidth: true
    implicitHeight: rowHeight * (parent?.stretch ?? 1)
    clip: true

    Panel {
        id: card
        objectName: "card"
        anchors.fill: parent
        anchors.topMargin: 6
        anchors.bottomMargin: 6
        transform: Scale { origin.y: card.height / 2; yScale: row.grow }
        radius: 28
        raised: row.playing
        color: row.incorrect ? Theme.coralSoft : row.duplicated ? Theme.goldSoft : row.correct ? Theme.mintSoft : row.overlays[Math.min(row.shade, row.overlays.length - 1)]

        Behavior on color {
            enabled: !row.shadeAtOnce
            ColorAnimation { duration: 200 }
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 28
            anchors.rightMargin: 24
            // Clear of the time strip, which a name on two lines would otherwise touch.
            anchors.bottomMargin: row.playing ? 30 : 0
            spacing: 16
            opacity: row.textOpacity

            Label {
                objectName: "txtNumber"
                style: "number"
                size: row.playing ? 60 : 40
                color: row.inks[Math.min(row.shade, row.inks.length - 1)]
            }
            Label {
                objectName: "txtTopic"
                Layout.fillWidth: true
                Layout.fillHeight: true
                style: row.playing ? "title" : "strong"
                size: row.playing ? 60 : 40
                color: row.inks[Math.min(row.shade, row.inks.length - 1)]
            }
            Icon { visible: row.correct; name: "check"; size: 56; color: Theme.success }
            Icon { visible: row.timeOut; name: "clock"; size: 56; color: Theme.danger }
            Icon { visible: row.incorrect; name: "close"; size: 56; color: Theme.danger }
            Icon { visible: row.duplicated; name: "refresh"; size: 56; color: Theme.gold }
        }

        Rectangle {
            visible: row.playing
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: 14
            height: 14
            radius: 7
            width: Math.max(0, (parent.width - 28) * row.timeLeft)
            color: row.timeLeft > 0.3 ? Theme.sky : Theme.coral
        }
    }
}
