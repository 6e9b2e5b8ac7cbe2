import QtQuick
import QtQuick.Layouts

// Stacks its children in a column (or a row, or a grid of `columns`) that scrolls when it is too long.
ScrollView {
    id: area

    property int columns: 1
    default property alias content: stack.data

    readonly property Item scrollContent: stack

    contentWidth: horizontal ? stack.width + 2 * padding : width
    contentHeight: horizontal ? height : stack.height + 2 * padding + Theme.lip

    GridLayout {
        id: stack

        x: area.padding
        y: area.padding
        width: area.horizontal ? implicitWidth : area.width - 2 * area.padding
        height: area.horizontal ? area.height - 2 * area.padding - Theme.lip : implicitHeight
        columns: area.horizontal ? -1 : area.columns
        rowSpacing: area.spacing
        columnSpacing: area.spacing
    }
}
