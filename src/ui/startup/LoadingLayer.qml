import QtQuick
import QtQuick.Layouts

// Lies over the splash.
Item {
    objectName: "LoadingLayer"
    anchors.fill: parent

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.safeBottom + 220
        width: 680
        spacing: Theme.gap

        ProgressBar {
            objectName: "loading"
            implicitHeight: 44
            color: Theme.brandDeep
            fillColor: Theme.gold
        }
        Label { objectName: "version"; style: "caption"; color: Theme.brandSoft; centered: true }
    }
}
