import QtQuick
import QtQuick.Layouts

// The combo so far, over a row of the answer list until the next answer takes its place.
Panel {
    id: combo

    anchors.centerIn: parent
    width: comboContent.width + 88
    height: 92
    radius: height / 2
    color: Theme.gold

    RowLayout {
        id: comboContent
        anchors.centerIn: parent
        spacing: 16

        Picture { source: "items/flame"; size: 64 }
        Label { key: "Game.combo_bonus"; style: "number"; size: 44; uppercase: true }
        Label { objectName: "comboScore"; style: "number"; size: 50 }
    }

    Animations {
        pose: "Show"

        Clip { name: "Show"; PopIn { from: 0.3 } }
        Clip { name: "Hide"; FadeOut { duration: 0.14 } }
    }
}
