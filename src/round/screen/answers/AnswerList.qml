import QtQuick
import QtQuick.Layouts
import Plinkary

// The answers given so far, or an invitation to give the first.
Item {
    id: list

    property bool empty: true

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 240
        visible: list.empty
        spacing: 20

        IconTile { Layout.alignment: Qt.AlignHCenter; icon: "edit"; size: list.height > 600 ? 180 : 120; round: true }
        Label { key: "Round.no_answers_yet"; style: "strong"; color: Theme.inkSoft; centered: true }
    }

    ScrollArea { objectName: "answerRows"; anchors.fill: parent; padding: 36; spacing: 20 }
}
