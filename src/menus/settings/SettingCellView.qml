import QtQuick
import QtQuick.Layouts
import Plinkary

// A line of the settings that opens something. Its badge shows a reward that the first tap pays.
ListRow {
    Rectangle {
        objectName: "rewardBadge"
        visible: false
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
}
