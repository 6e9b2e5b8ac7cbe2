import QtQuick
import QtQuick.Layouts

// Takes the room left over in a row or column.
Item {
    Layout.fillWidth: !(parent instanceof ColumnLayout)
    Layout.fillHeight: !(parent instanceof RowLayout)
}
