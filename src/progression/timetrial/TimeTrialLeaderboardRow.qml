import QtQuick
import QtQuick.Layouts

// A player's place on the time-trial board.
Panel {
    id: row

    property int rank: 0
    property string userName
    property int score: 0
    property bool isPlayer: false

    width: parent ? parent.width : 1000
    implicitHeight: 150
    radius: 36
    color: isPlayer ? Theme.goldSoft : Theme.card

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 32
        spacing: 24

        Label { Layout.preferredWidth: 110; text: row.rank > 0 ? "#" + row.rank : ""; style: "number"; size: 48; color: row.rank <= 3 ? Theme.brand : Theme.inkSoft }
        AvatarView { objectName: "avatar"; size: 104 }
        Label { Layout.fillWidth: true; text: row.userName; style: "strong"; size: 46 }
        Pill { text: String(row.score); icon: "check"; size: 42; color: Theme.mint }
    }
}
