import QtQuick
import QtQuick.Layouts
import Plinkary

DialogFrame {
    title: "Ad networks"
    dimmed: true
    buttons: [
        RowLayout {
            spacing: Theme.smallGap

            Button { objectName: "selectAll"; Layout.fillWidth: true; small: true; style: "soft"; text: "Select all" }
            Button { objectName: "deselectAll"; Layout.fillWidth: true; small: true; style: "soft"; text: "Deselect all" }
        },
        Button { objectName: "closeNetworks"; text: "Done" }
    ]

    Label { objectName: "waitData"; text: "Waiting for the configuration…"; centered: true }
    ColumnLayout { objectName: "networkRows"; spacing: 0 }
}
