import QtQuick
import QtQuick.Layouts

// A line of the settings that opens something. A reward that the first tap pays shows as a badge in its slot, made
// only for the line that has one.
ListRow {
    RowLayout { objectName: "rewardSlot" }
}
