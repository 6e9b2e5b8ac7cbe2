import QtQuick
import QtQuick.Layouts

DialogFrame {
    titleKey: "QaTools.ads_networks_title"
    dimmed: true
    buttons: [
        RowLayout {
            spacing: Theme.smallGap

            Button { objectName: "selectAll"; Layout.fillWidth: true; small: true; style: "soft"; key: "QaTools.ads_select_all" }
            Button { objectName: "deselectAll"; Layout.fillWidth: true; small: true; style: "soft"; key: "QaTools.ads_deselect_all" }
        },
        Button { objectName: "closeNetworks"; key: "QaTools.ads_done" }
    ]

    Label { objectName: "waitData"; key: "QaTools.ads_waiting"; centered: true }
    ColumnLayout { objectName: "networkRows"; spacing: 0 }
}
