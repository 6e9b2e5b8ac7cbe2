import QtQuick

// A statistic that is a number.
Item {
    anchors.fill: parent

    Label { objectName: "textNumber"; anchors.centerIn: parent; width: parent.width; style: "number"; size: 96; centered: true; color: Theme.brand }
}
