import QtQuick

// A page as wide as the carousel's window.
Item {
    width: parent && parent.parent ? parent.parent.width : 700
    height: parent ? parent.height : 500

    Label {
        objectName: "mainText"
        anchors.centerIn: parent
        width: parent.width - 24
        markup: true
        centered: true
        size: Theme.bodySize
    }
}
