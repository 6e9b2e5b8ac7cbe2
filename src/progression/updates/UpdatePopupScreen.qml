import QtQuick
import QtQuick.Layouts

DialogFrame {
    titleKey: "UpdatePopup.title"
    picture: "scenes/update"
    accent: Theme.skySoft
    showClose: true
    buttons: Button { objectName: "okay"; key: "UpdatePopup.ok"; style: "primary" }

    Item {
        objectName: "corouselController"
        Layout.fillWidth: true
        implicitHeight: 560

        Item {
            id: viewport

            objectName: "pageViewPort"
            anchors.fill: parent
            // Clear of the arrows, so that no line runs under them.
            anchors.leftMargin: previous.width + 12
            anchors.rightMargin: next.width + 12
            anchors.bottomMargin: 60
            clip: true

            Row { objectName: "pageHolder"; height: parent.height }
        }
        IconButton { id: previous; objectName: "leftIndicator"; anchors.left: parent.left; anchors.verticalCenter: viewport.verticalCenter; icon: "chevron-left"; style: "soft"; Accessible.name: Theme.text("UpdatePopup.previous") }
        IconButton { id: next; objectName: "rightIndicator"; anchors.right: parent.right; anchors.verticalCenter: viewport.verticalCenter; icon: "chevron-right"; style: "soft"; Accessible.name: Theme.text("UpdatePopup.next") }
        Row { objectName: "pageIndicatorsHolder"; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; spacing: 18 }
    }
    ScrollArea {
        objectName: "verticalController"
        Layout.fillWidth: true
        implicitHeight: 700

        ColumnLayout { objectName: "itemHolder"; Layout.fillWidth: true; spacing: 24 }
    }
}
