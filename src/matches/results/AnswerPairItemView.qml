import QtQuick
import QtQuick.Layouts
import Plinkary

RowLayout {
    id: side

    property color tagColor: Theme.ink
    property bool isBonus: false
    property bool struck: false

    spacing: Theme.smallGap

    Label {
        objectName: "answerText"
        Layout.fillWidth: true
        Layout.preferredHeight: side.height
        size: 38
        weight: Font.DemiBold
        color: side.struck ? Theme.inkSoft : Theme.ink
        strikeout: side.struck
        horizontalAlignment: side.layoutDirection === Qt.LeftToRight ? Text.AlignLeft : Text.AlignRight
    }
    Pill {
        objectName: "answerScore"
        Layout.minimumWidth: 92
        size: 32
        icon: side.isBonus ? "bolt" : ""
        color: side.tagColor
    }
}
