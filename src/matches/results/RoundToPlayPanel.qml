import QtQuick
import QtQuick.Layouts

// A round's page before the local player has played it.
ColumnLayout {
    id: panel
    objectName: "notPlayedPanel"

    // Whether the local player has this round to play.
    property bool canPlay: false

    anchors.fill: parent
    spacing: Theme.smallGap

    Panel {
        Layout.fillHeight: true

        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 160
            spacing: 20

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 20
                implicitWidth: 340
                implicitHeight: 340
                radius: 170
                color: Theme.goldSoft

                Picture { objectName: "categoryIcon"; anchors.centerIn: parent; size: 210 }
            }
            Label { key: panel.canPlay ? "MatchScreens.your_turn" : "MatchScreens.not_played"; style: panel.canPlay ? "title" : "heading"; centered: true }
            Label { visible: panel.canPlay; key: "MatchScreens.your_turn_hint"; color: Theme.inkSoft; centered: true }
        }
    }
    FloatBannerSlot { objectName: "floatBanner" }
}
