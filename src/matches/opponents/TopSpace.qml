import QtQuick

// The list's own spacing is all the room that it needs.
Item {
    implicitHeight: 1
    height: implicitHeight
}
