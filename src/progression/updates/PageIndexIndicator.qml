import QtQuick

// The dot of one page.
Rectangle {
    property bool shown: false

    width: shown ? 44 : 22
    height: 22
    radius: 11
    color: shown ? Theme.brand : Theme.line

    Behavior on width { NumberAnimation { duration: Theme.quick } }
}
