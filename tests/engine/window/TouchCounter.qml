import QtQuick

// Counts the fingers that reach it at once.
MultiPointTouchArea {
    anchors.fill: parent
    property int most: 0

    onTouchUpdated: points => most = Math.max(most, points.length)
}
