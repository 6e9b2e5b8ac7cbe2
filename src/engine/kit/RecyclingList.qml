import QtQuick

// A long list whose few visible cells are made and placed by the RecyclingList component.
ScrollView {
    id: list

    // The length of all cells together.
    property real extent: 0

    contentWidth: horizontal ? extent : width
    contentHeight: horizontal ? height : extent + Theme.lip
    spacing: 24

    Item {
        objectName: "scrollContent"
        width: list.contentWidth
        height: list.contentHeight
    }
}
