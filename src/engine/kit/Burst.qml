import QtQuick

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

        property real progress: 0

        target: flight
        property: "progress"
        from: 0
        to: 1
        duration: burst.seconds * 1000
        loops: burst.loop ? Animation.Infinite : 1
    }

    Repeater {
        model: burst.playing ? burst.count : 0

        Item {
            id: piece

            required property int index
            // Irrational steps scatter the pieces evenly, and the same way every time.
            readonly property real angle: index * 2.39996
            readonly property real luck: (index * 0.754878) % 1
            readonly property real distance: burst.reach * (0.3 + 0.7 * luck) * (1 - (1 - flight.progress) ** 3)

            x: burst.width / 2 + Math.cos(angle) * distance
            y: burst.height / 2 + Math.sin(angle) * distance + burst.fall * flight.progress ** 2
            rotation: index * 47 + flight.progress * (luck - 0.5) * 1100
            opacity: Math.min(1, (1 - flight.progress) * 4)

            Rectangle {
                anchors.centerIn: parent
                width: piece.index % 3 === 0 ? 24 : 38
                height: 24
                visible: burst.picture === ""
                radius: piece.index % 3 === 0 ? 12 : 6
                color: burst.colors[piece.index % burst.colors.length]
            }
            Picture { anchors.centerIn: parent; source: burst.picture; size: 64 }
        }
    }
}
