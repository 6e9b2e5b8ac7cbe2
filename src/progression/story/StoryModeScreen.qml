import QtQuick
import QtQuick.Layouts
import Plinkary

MenuPage {
    id: page

    // Set by the page: the reel's two cells, top first, and how far the reel has rolled down to the next cell.
    property string reelCell0
    property string reelCell1
    property real reelOffset: 0
    property string rewardAmount
    // Set while the reel spins.
    property bool leverPulled: false


    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: 20
        anchors.bottomMargin: 60
        spacing: 24

        // The machine and its cards scroll on a short phone; the play button stays in reach.
        ScrollArea {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 24

            Label { objectName: "level"; Layout.fillWidth: true; style: "title"; size: 66 }

            Card {
                id: machine
                color: Theme.brand
                padding: 36
                spacing: 24

                RowLayout {
                    spacing: Theme.gap

                    Rectangle {
                        id: window
                        Layout.fillWidth: true
                        implicitHeight: 220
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
                        implicitHeight: 220

                        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 18; height: 170; radius: 9; color: Theme.brandDeep }
                        Rectangle {
                            id: knob
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: page.leverPulled ? 150 : 0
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
                spacing: Theme.smallGap

                RowLayout {
                    spacing: Theme.gap

                    Label { Layout.fillWidth: true; style: "heading"; key: "StoryMode.answers_found" }
                    Label { objectName: "answersFound"; style: "number"; size: 54 }
                }
                RowLayout {
                    spacing: Theme.gap

                    ProgressBar { objectName: "answersFoundBar"; Layout.fillWidth: true; implicitHeight: 48; fillColor: Theme.mint }
                    Picture { objectName: "levelReward"; size: 96 }
                    Label { text: page.rewardAmount; style: "number"; size: 48 }
                }
            }

            Card {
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
                        implicitWidth: 96
                        implicitHeight: 96

                        Picture { objectName: "milestoneRewardIcon"; anchors.centerIn: parent; size: 96 }
                    }
                }
            }
        }

        Button { objectName: "start"; key: "Menu.main_menu_play"; icon: "play"; style: "gold"; sound: "Play"; implicitHeight: 168 }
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
