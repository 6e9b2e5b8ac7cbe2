import QtQuick

// Dark until a win lights it; all of them turn pink once the bonus is complete.
Item {
    id: spot

    property bool lit: false
    property bool complete: false

    implicitWidth: 52
    implicitHeight: 52

    Rectangle {
        objectName: "spotBorder"
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.color: Theme.gold
        border.width: 6
        visible: spot.lit && !spot.complete
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 9
        radius: width / 2
        color: spot.complete ? "#EB008A" : spot.lit ? Theme.card : Theme.brandDeep
    }
    Rectangle {
        objectName: "spotLighting"
        anchors.fill: parent
        radius: width / 2
        color: Theme.card
        opacity: 0
    }
}
