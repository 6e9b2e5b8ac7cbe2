import QtQuick
import QtQuick.Layouts

RowLayout {
    implicitHeight: 100
    Layout.fillWidth: true
    spacing: Theme.smallGap

    Pill { objectName: "synonym"; Layout.fillWidth: true; color: Theme.skySoft }
    IconButton { objectName: "deleteSynonym"; style: "quiet"; small: true; icon: "close"; Accessible.name: Theme.text("Editor.delete") }
}
