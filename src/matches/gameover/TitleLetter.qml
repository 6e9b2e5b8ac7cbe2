import QtQuick

// A tile in a row that has `colorPalate` and `tileSize`.
Item {
    id: slot

    property int index: 0
    readonly property var colors: parent?.colorPalate ?? [Theme.gold]

    width: parent?.tileSize ?? 120
    height: width * 1.2

    Panel {
        id: tile
        anchors.fill: parent
        visible: letter.text !== " "
        radius: width * 0.24
        rotation: slot.index % 2 === 0 ? -3 : 3
        antialiasing: true
        color: slot.colors[slot.index % slot.colors.length]

        Label { id: letter; objectName: "letter"; anchors.fill: parent; style: "display"; size: slot.width * 0.76; centered: true }
    }
    Animations {
        pose: "appear"

        Clip { name: "appear"; PopIn { from: 0.2 } }
        Clip { name: "pre_idle"; Track { keys: ({ dy: [0, -22, 0] }); at: slot.index * 0.05; duration: 0.35 } }
        Clip { name: "move-from-left"; SlideIn { dx: -500 } Track { property: "scale"; to: 1; duration: 0 } }
        Clip { name: "move-from-right"; SlideIn { dx: 500 } Track { property: "scale"; to: 1; duration: 0 } }
        Clip { name: "short-blink"; Pulse { to: 1.2; duration: 0.25 } }
        Clip { name: "disappear"; PopOut {} }
    }
}
