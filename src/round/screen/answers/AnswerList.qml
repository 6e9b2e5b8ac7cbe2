import QtQuick
import QtQuick.Layouts

// The answers given so far, or an invitation to give the first.
Item {
    id: list

    property bool empty: true

    // Nobody sees it before the round's intro has played, and made with the screen it was drawn again at each height
    // that the board passed through on its way to its own.
    FillIn {
        anchors.fill: parent
        visible: list.empty
        sourceComponent: Item {
            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width - 240
                spacing: 20

                IconTile { Layout.alignment: Qt.AlignHCenter; icon: "edit"; size: list.height > 600 ? 180 : 120; round: true }
                Label { key: "Round.no_answers_yet"; style: "strong"; color: Theme.inkSoft; centered: true }
            }
        }
    }

    // Rows have one height, so a column places a new one without measuring all the others again as a layout would.
    ScrollView {
        id: rows
        objectName: "answerRows"

        readonly property Item scrollContent: column

        anchors.fill: parent
        padding: 36
        spacing: 20
        contentWidth: width
        contentHeight: column.height + 2 * padding + Theme.lip

        Column { id: column; x: rows.padding; y: rows.padding; width: rows.width - 2 * rows.padding; spacing: rows.spacing }
    }
}
