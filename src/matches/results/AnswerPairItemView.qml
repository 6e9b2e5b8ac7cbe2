import QtQuick
import QtQuick.Layouts

// One player's side of an answer row. The score stands at the outer edge, so that each chip sits with its own
// player's column and not against the other player's answer.
RowLayout {
    id: side

    property color tagColor: Theme.ink
    property bool isBonus: false
    property bool consecutive: false
    property bool struck: false

    spacing: Theme.smallGap

    ScorePill {
        objectName: "answerScore"
        Layout.minimumWidth: 92
        size: Theme.captionSize
        icon: side.isBonus ? "bolt" : ""
        picture: side.consecutive ? "items/flame" : ""
        color: side.tagColor
    }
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
}
