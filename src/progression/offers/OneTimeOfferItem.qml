import QtQuick
import QtQuick.Layouts

// One item of an offer: its picture, how many, and its name.
ColumnLayout {
    Layout.preferredWidth: 240
    Layout.fillWidth: true
    spacing: 6

    Picture { objectName: "image"; Layout.alignment: Qt.AlignHCenter; size: 160 }
    Label { objectName: "quantity"; Layout.fillWidth: true; style: "title"; size: 56; centered: true }
    // At most the cell's width, so that a long name wraps onto a second line rather than widening the cell.
    Label { objectName: "name"; Layout.fillWidth: true; Layout.maximumWidth: 240; style: "caption"; centered: true }
}
