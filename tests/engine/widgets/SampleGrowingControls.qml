import QtQuick.Layouts
import Plinkary

// Wrapping captions beside a pill and a button that code fills, above a text that has to shrink, as the page of a
// running event has them.
ScreenFrame {
    title: "Timer"

    ScrollArea {
        RowLayout {
            Label { Layout.fillWidth: true; style: "caption"; text: "Win every round of a tier to take its prize and move on to the next one." }
            Pill { objectName: "timer"; icon: "timer"; color: Theme.coralSoft; Layout.minimumWidth: implicitWidth }
        }
        RowLayout {
            Label { Layout.fillWidth: true; style: "caption"; text: "Missed a round? Buy it back and keep your place in the tier." }
            Button { objectName: "buyBack"; small: true; style: "gold"; text: "Buy"; price: "0" }
        }
        Label { Layout.preferredHeight: 50; style: "strong"; text: "Tier prize: a laurel frame and a hundred coins" }
    }
}
