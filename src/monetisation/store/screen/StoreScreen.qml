import QtQuick
import QtQuick.Layouts

ScreenFrame {
    id: screen

    property bool empty: false

    titleKey: "Store.header"
    actions: RowLayout {
        spacing: Theme.smallGap

        Repeater {
            model: [{ name: "coinBankRollLabel", picture: "items/coin" }, { name: "starBankRollLabel", picture: "items/star" }]

            Rectangle {
                id: balance

                required property var modelData

                implicitWidth: balanceRow.implicitWidth + 40
                implicitHeight: 88
                radius: 44
                color: Theme.card

                RowLayout {
                    id: balanceRow

                    anchors.centerIn: parent
                    spacing: 10

                    Picture { source: balance.modelData.picture; size: 64 }
                    Label { objectName: balance.modelData.name; style: "number"; size: 44; wrap: false }
                }
            }
        }
    }
    overlay: [
        EmptyState {
            anchors.centerIn: parent
            visible: screen.empty
            picture: "🛍️"
            titleKey: "Store.empty"
        },
        Animations {
            objectName: "animator"
            target: screen

            Clip { name: "Show"; Track { property: "opacity"; from: 0.4; to: 1; duration: 0.2 } }
            Clip { name: "Hide"; FadeOut { duration: 0.2 } }
        }
    ]

    ScrollArea {
        Layout.fillHeight: true

        ColumnLayout { objectName: "root"; Layout.fillWidth: true; spacing: Theme.gap }
    }
}
