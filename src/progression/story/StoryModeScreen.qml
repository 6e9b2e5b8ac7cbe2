import QtQuick
import QtQuick.Layouts

MenuPage {
    id: page

    // Set by the page: the reel's two cells, top first, and how far the reel has rolled down to the next cell.
    property string reelCell0
    property string reelCell1
    property real reelOffset: 0
    property string rewardAmount
    // Set while the reel spins.
    property bool leverPulled: false
    // A short phone: the machine, the cards and Play are drawn smaller, so that all of it shows above the tab bar.
    readonly property bool compact: height < 1350

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: 20
        anchors.bottomMargin: page.compact ? 28 : 60
        spacing: page.compact ? 16 : 24

        // The machine and its cards scroll on a short phone; the play button stays in reach.
        ScrollArea {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: page.compact ? 16 : 24

            Label { objectName: "level"; Layout.fillWidth: true; style: "title"; size: page.compact ? 56 : 66 }

            Card {
                id: machine
                color: Theme.brand
                padding: page.compact ? 24 : 36
                spacing: page.compact ? 16 : 24

                RowLayout {
                    spacing: Theme.gap

                    Rectangle {
                        id: window
                        Layout.fillWidth: true
                        implicitHeight: page.compact ? 130 : 220
                        radius: Theme.radius
                        color: Theme.card
                        border.color: Theme.gold
                        border.width: 10
                        clip: true

                        Column {
                            id: reel
                            x: 30
                            width: parent.width - 60
                            y: (page.reelOffset - 1) * window.height

                            Repeater {
                                model: [page.reelCell0, page.reelCell1]

                                Label {
                                    required property string modelData

                                    width: reel.width
                                    height: window.height
                                    text: modelData
                                    style: "title"
                                    size: 58
                                    centered: true
                                }
                            }
                        }
                        Item {
                            objectName: "rerollBlocker"
                            anchors.fill: parent

                            Rectangle { anchors.fill: parent; radius: window.radius; color: Theme.goldSoft }
                            Label { anchors.fill: parent; style: "display"; size: 120; text: "?"; color: Theme.brand; centered: true }
                        }
                    }
                    Item {
                        id: lever
                        implicitWidth: 70
                        implicitHeight: window.implicitHeight

                        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 18; height: parent.height - 50; radius: 9; color: Theme.brandDeep }
                        Rectangle {
                            id: knob
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: page.leverPulled ? lever.height - 70 : 0
                            width: 70
                            height: 70
                            radius: 35
                            color: Theme.coral

                            Behavior on y { NumberAnimation { duration: 250; easing.type: Easing.OutBack } }
                        }
                    }
                }
                Button { objectName: "reroll"; style: "gold"; icon: "dice"; key: "StoryMode.roll"; price: "0" }
            }

            Card {
                padding: page.compact ? 24 : 40
                spacing: Theme.smallGap

                RowLayout {
                    spacing: Theme.gap

                    Label { Layout.fillWidth: true; style: "heading"; key: "StoryMode.answers_found" }
                    Label { objectName: "answersFound"; style: "number"; size: 54 }
                }
                RowLayout {
                    spacing: Theme.gap

                    ProgressBar { objectName: "answersFoundBar"; Layout.fillWidth: true; implicitHeight: 48; fillColor: Theme.mint }
                    Picture { objectName: "levelReward"; size: page.compact ? 60 : 96 }
                    Label { text: page.rewardAmount; style: "number"; size: 48 }
                }
            }

            Card {
                padding: page.compact ? 24 : 40
                spacing: Theme.smallGap
                color: Theme.goldSoft

                RowLayout {
                    spacing: Theme.gap

                    Label { Layout.fillWidth: true; style: "strong"; key: "StoryMode.next_milestone" }
                    Label { objectName: "milestoneProgress"; style: "number"; size: 48 }
                }
                RowLayout {
                    spacing: Theme.gap

                    ProgressBar { objectName: "milestoneProgressBar"; Layout.fillWidth: true; implicitHeight: 40; fillColor: Theme.gold }
                    Item {
                        objectName: "milestoneReward"
                        implicitWidth: page.compact ? 60 : 96
                        implicitHeight: implicitWidth

                        Picture { objectName: "milestoneRewardIcon"; anchors.centerIn: parent; size: parent.implicitWidth }
                    }
                }
            }
        }

        Button { objectName: "start"; key: "Menu.main_menu_play"; icon: "play"; style: "gold"; sound: "Play"; implicitHeight: page.compact ? 140 : 168 }
    }

    Item {
        objectName: "completedBlocker"
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: Theme.paper; opacity: 0.94 }
        EmptyState {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            picture: "scenes/story"
            titleKey: "StoryMode.story_completed_popup_header"
            key: "StoryMode.story_completed_popup_body"
        }
    }
}
