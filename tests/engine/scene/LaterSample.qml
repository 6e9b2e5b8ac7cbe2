import QtQuick

// Binds to its parent without a guard, as many templates do: a copy made without one would report it.
Item {
    width: parent.width
    height: 100

    Item { objectName: "title" }
    Repeater {
        model: 200
        Item { width: parent.width / 2 }
    }
}
