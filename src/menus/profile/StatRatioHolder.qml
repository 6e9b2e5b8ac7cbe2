import QtQuick
import QtQuick.Layouts

// A statistic that is a share, with its gauge.
ColumnLayout {
    anchors.fill: parent
    spacing: Theme.smallGap

    Label { objectName: "textPercent"; Layout.fillWidth: true; Layout.fillHeight: true; style: "number"; size: 96; centered: true; color: Theme.success }
    ProgressBar { objectName: "imgFill"; Layout.fillWidth: true; implicitHeight: 32; color: Theme.card; fillColor: Theme.mint }
}
