import QtQuick

// Between the player's own row and the others.
Item {
    width: parent ? parent.width : 1000
    implicitHeight: 56

    Label { anchors.centerIn: parent; text: "• • •"; style: "heading"; color: Theme.inkSoft }
}
