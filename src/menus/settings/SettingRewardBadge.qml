import QtQuick
import QtQuick.Layouts

// The one-time reward of a line of the settings: its amount and the item's picture.
Rectangle {
    implicitWidth: badgeRow.implicitWidth + 40
    implicitHeight: 76
    radius: height / 2
    color: Theme.goldSoft

    RowLayout {
        id: badgeRow

        anchors.centerIn: parent
        spacing: 8

        Picture { objectName: "rewardIcon"; size: 52 }
        Label { objectName: "rewardAmount"; style: "number"; size: 40; wrap: false }
    }
}
