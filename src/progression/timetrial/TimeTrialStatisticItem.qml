import QtQuick
import QtQuick.Layouts

// One result in a panel of the time-trial page.
RowLayout {
    id: item

    property int place: 1

    Layout.fillWidth: true
    spacing: Theme.gap

    Picture { source: "items/medal_" + Math.min(Math.max(item.place, 1), 3); size: 84 }
    Label { objectName: "score"; Layout.fillWidth: true; style: "strong"; size: 46 }
}
