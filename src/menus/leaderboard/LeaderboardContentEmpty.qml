import QtQuick

// The gap between the player's own row and the rest.
Item {
    implicitHeight: 72

    Row {
        anchors.centerIn: parent
        spacing: 22

        Rectangle { objectName: "point"; width: 20; height: 20; radius: 10; color: Theme.inkSoft }
        Rectangle { objectName: "point"; width: 20; height: 20; radius: 10; color: Theme.inkSoft }
        Rectangle { objectName: "point"; width: 20; height: 20; radius: 10; color: Theme.inkSoft }
    }
}
