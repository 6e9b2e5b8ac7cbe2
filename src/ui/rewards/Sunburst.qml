import QtQuick

// Rays of light behind a prize.
Picture {
    id: rays

    property bool spinning: false

    source: "scenes/sunburst"
    size: 1300

    NumberAnimation on rotation { running: rays.spinning && rays.visible; from: 0; to: 360; duration: 20000; loops: Animation.Infinite }
}
