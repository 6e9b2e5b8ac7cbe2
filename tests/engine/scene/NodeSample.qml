import QtQuick

Item {
    property var names: []
    signal picked(int index, string name)
    function pick() { picked(2, "pear") }

    width: 400
    height: 200

    Item { objectName: "title"; x: 100; y: 50; width: 100; height: 50; property var behaviours: [] }
    Item {
        objectName: "rows"
        Repeater {
            model: names
            Item { objectName: modelData; width: parent.width }
        }
    }
}
