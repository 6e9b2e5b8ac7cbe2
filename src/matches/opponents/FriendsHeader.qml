import QtQuick

Item {
    implicitHeight: 100

    Label {
        objectName: "friendsHeader"
        anchors.fill: parent
        style: "heading"
        verticalAlignment: Text.AlignBottom
    }
    OpponentCellClips {}
}
