import QtQuick
import QtQuick.Layouts

Item {
    id: popup

    width: parent ? parent.width : 1080
    height: parent ? parent.height : 1920

    Rectangle {
        id: sheet

        // Its lower corners lie below the screen.
        y: Math.max(Theme.safeTop + 820, popup.height * 0.4)
        width: popup.width
        height: popup.height - y + radius
        radius: 64
        color: Theme.card
        border.color: Theme.line
        border.width: 4

        Blocker {}
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            anchors.topMargin: Theme.gap
            anchors.bottomMargin: sheet.radius + Theme.safeBottom
            spacing: Theme.smallGap

            RowLayout {
                Layout.fillHeight: false

                Label { objectName: "pickerTitle"; Layout.fillWidth: true; style: "heading" }
                IconButton { objectName: "closePicker"; style: "soft"; icon: "close" }
            }
            ScrollArea { objectName: "cells"; Layout.fillHeight: true; Layout.maximumHeight: Infinity; columns: 3; spacing: Theme.smallGap }
        }
    }
}
