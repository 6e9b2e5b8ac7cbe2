import QtQuick
import Plinkary.Native

// Confetti, or copies of a picture, thrown from the item's centre.
Item {
    id: burst

    property int count: 36
    property real reach: 520
    property real fall: 420
    property real seconds: 1.4
    property string picture
    property var colors: [Theme.gold, Theme.sky, Theme.coral, Theme.mint, Theme.brand]
    property bool loop: false
    // Plays whenever the item comes into view.
    property bool autoPlay: false

    readonly property bool playing: flight.running

    function play() {
        flight.restart()
    }
    function clear() {
        flight.stop()
    }

    onVisibleChanged: visible && autoPlay ? play() : clear()
    Component.onCompleted: {
        if (visible && autoPlay)
            play()
    }

    NumberAnimation {
        id: flight

        target: pieces
        property: "progress"
        from: 0
        to: 1
        duration: burst.seconds * 1000
        loops: burst.loop ? Animation.Infinite : 1
    }

    BurstFlight {
        id: pieces

        anchors.fill: parent
        reach: burst.reach
        fall: burst.fall
        // Confetti it draws itself; copies of a picture are made for each flight.
        confetti: burst.playing && burst.picture === "" ? burst.count : 0
        colors: burst.colors

        Repeater {
            model: burst.playing && burst.picture !== "" ? burst.count : 0
            delegate: copy
        }
    }

    Component {
        id: copy

        Picture { source: burst.picture; size: 64 }
    }
}
