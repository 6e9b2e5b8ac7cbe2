import QtQuick

// A long list whose few visible cells are made and placed by the RecyclingList component.
ScrollView {
    id: list

    // Cells side by side in each row.
    property int columns: 1
    // The length of all cells together.
    property real extent: 0

    readonly property Item scrollContent: cells

    contentWidth: horizontal ? extent : width
    contentHeight: horizontal ? height : extent + Theme.lip
    spacing: 24

    Item {
        id: cells

        width: list.contentWidth
        height: list.contentHeight
    }
}
