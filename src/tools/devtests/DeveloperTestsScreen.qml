import QtQuick
import QtQuick.Layouts

ScreenFrame {
    showBack: false
    titleKey: "DevTests.title"
    spacing: Theme.smallGap
    actions: IconButton { objectName: "clearLog"; style: "soft"; icon: "trash"; Accessible.name: Theme.text("DevTests.clear") }

    GridLayout {
        columns: 2
        columnSpacing: Theme.smallGap
        rowSpacing: Theme.smallGap

        Button { objectName: "sequenceJob"; Layout.fillWidth: true; style: "soft"; small: true; text: "JobV2_TestSequenceGroupJob" }
        Button { objectName: "groupJob"; Layout.fillWidth: true; style: "soft"; small: true; text: "JobV2_TestGroupJob" }
        Button { objectName: "allJob"; Layout.fillWidth: true; style: "soft"; small: true; text: "JobV2_TestAllJob" }
        Button { objectName: "timer"; Layout.fillWidth: true; style: "sky"; small: true; key: "DevTests.timer"; icon: "timer" }
        Button { objectName: "loadConfig"; Layout.fillWidth: true; style: "sky"; small: true; key: "DevTests.load_config"; icon: "download" }
        Button { objectName: "gameEvents"; Layout.fillWidth: true; style: "sky"; small: true; key: "DevTests.game_events"; icon: "bell" }
        // Three of one sound at once, to hear how the mixer copes.
        Button {
            objectName: "testAudio"
            Layout.fillWidth: true
            style: "sky"
            small: true
            key: "DevTests.sound"
            icon: "sound"
            property var behaviours: ["TestAudio"]
            property string eventId: "SFX/Common"
            property string data: "BonusAdded"
            property int countTrack: 3
        }
    }
    RowLayout {
        spacing: Theme.gap

        Button { objectName: "tween"; Layout.fillWidth: true; style: "gold"; key: "DevTests.tween"; icon: "play" }
        Picture { objectName: "tweenTarget"; source: "⭐"; size: 150 }
    }
    Card {
        Layout.fillHeight: true

        Label { key: "DevTests.log"; style: "heading" }
        Label { objectName: "log"; Layout.fillWidth: true; Layout.fillHeight: true; style: "caption" }
    }
}
