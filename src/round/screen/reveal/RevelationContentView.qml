import QtQuick
import QtQuick.Layouts

RevelationRow {
    id: row

    property color rarityColor: Theme.success

    label.style: "strong"

    IconButton { objectName: "expand"; implicitHeight: row.height; style: "quiet"; icon: "chevron-down" }
    Pill { objectName: "score"; Layout.minimumWidth: 136; size: 38; color: row.rarityColor }
}
