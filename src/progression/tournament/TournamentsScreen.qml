import QtQuick
import QtQuick.Layouts

MenuPage {
    id: page

    // "announced", "active" or "completed", which the page sets.
    property string phase: "active"
    // On a short phone the heading and the bar give their room to the tier, so that its rows and prize show whole.
    readonly property bool compact: height < 1500

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: 20
        anchors.bottomMargin: 40
        spacing: 22

        Panel {
            id: heading
            Layout.fillWidth: true
            implicitHeight: page.compact ? Math.max(110, headingText.implicitHeight) + 40 : 250
            color: Theme.brand

            RowLayout {
                anchors.fill: parent
                anchors.margins: page.compact ? 20 : 32
                spacing: Theme.gap

                // The prize frame, around a face, so that it reads as a frame.
                Item {
                    implicitWidth: page.compact ? 110 : 180
                    implicitHeight: implicitWidth

                    Picture { anchors.fill: parent; anchors.margins: 16; source: "avatars/default"; round: true }
                    Picture { objectName: "frameReward"; anchors.fill: parent; source: "frames/laurel" }
                }
                ColumnLayout {
                    id: headingText
                    Layout.fillWidth: true
                    spacing: page.compact ? 0 : 6

                    Label { objectName: "headerName"; style: "title"; size: page.compact ? 48 : 58; color: Theme.card }
                    Label { objectName: "description"; style: "caption"; color: Theme.brandSoft; wrap: true; Layout.fillWidth: true }
                }
            }
        }

        Card {
            id: progressBarCard

            objectName: "progressBar"
            // Stands for every frame prize on the bar.
            property string themeFrameIcon: "items/crown"
            property int progress: 0

            Layout.fillWidth: true
            padding: page.compact ? 18 : 28
            spacing: page.compact ? 8 : 14

            ProgressBar { objectName: "progressSlider"; fillColor: Theme.gold }
            RowLayout {
                Layout.fillWidth: true

                Repeater {
                    model: 3

                    RowLayout {
                        Layout.fillWidth: true

                        Item { Layout.fillWidth: true }
                        // A won tier's prize stands out on the brand colour; the ones ahead wait in grey.
                        IconTile {
                            readonly property bool won: progressBarCard.progress >= (index + 1) * 3

                            objectName: "tierIcon"
                            size: page.compact ? 72 : 96
                            round: true
                            color: won ? Theme.brand : Theme.well
                            border.width: won ? 6 : 0
                            border.color: Theme.gold
                            opacity: won ? 1 : 0.8
                        }
                    }
                }
            }
        }

        Card {
            objectName: "announcementView"
            visible: page.phase === "announced"
            Layout.fillWidth: true
            Layout.fillHeight: true

            // Smaller on a short phone, so that the start time stays above the tab bar.
            Picture { Layout.alignment: Qt.AlignHCenter; source: "scenes/tournament"; size: Math.max(220, Math.min(420, page.height - 960)) }
            Label { key: "Tournament.announcement_title"; style: "heading"; centered: true }
            Label { key: "Tournament.announcement_body"; centered: true; color: Theme.inkSoft }
            Pill { objectName: "timeAnnouncement"; Layout.alignment: Qt.AlignHCenter; icon: "clock"; color: Theme.skySoft; size: 40 }
            Item { Layout.fillHeight: true }
        }

        Card {
            objectName: "completedView"
            visible: page.phase === "completed"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture { Layout.alignment: Qt.AlignHCenter; source: "items/trophy_gold"; size: 300 }
            Label { key: "Tournament.completed_title"; style: "title"; centered: true }
            Label { key: "Tournament.completed_body"; centered: true; color: Theme.inkSoft }
            Item { Layout.fillHeight: true }
        }

        ColumnLayout {
            objectName: "activeView"
            visible: page.phase === "active"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 20

            // The tier scrolls on a short phone; its button stays in reach.
            ScrollArea {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 20

                RowLayout {
                    Label { Layout.fillWidth: true; key: "Tournament.tier_rule"; style: "caption"; color: Theme.inkSoft }
                    Pill { objectName: "timeRemain"; icon: "timer"; color: Theme.coralSoft; Layout.minimumWidth: implicitWidth }
                }
                ColumnLayout { objectName: "rounds"; Layout.fillWidth: true; spacing: page.compact ? 16 : 30 }
                Panel {
                    id: prize

                    property string status: "Uncomplete"
                    property bool isFrame: false

                    objectName: "prizeItem"
                    Layout.fillWidth: true
                    implicitHeight: page.compact ? 128 : 150
                    color: status === "Complete" ? Theme.goldSoft : status === "Fail" ? Theme.coralSoft : Theme.card

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 28
                        anchors.rightMargin: 32
                        spacing: Theme.gap

                        IconTile { objectName: "prizeIcon"; size: 108; color: prize.isFrame ? Theme.brandSoft : Theme.goldSoft; opacity: prize.status === "Fail" ? 0.55 : 1 }
                        Label {
                            objectName: "prizeText"
                            Layout.fillWidth: true
                            style: "strong"
                            color: prize.status === "Complete" ? Theme.ink : prize.status === "Fail" ? Theme.danger : Theme.ink
                        }
                        Icon {
                            size: 64
                            source: prize.status === "Complete" ? "icons/check" : prize.status === "Fail" ? "icons/close" : "icons/gift"
                            color: prize.status === "Complete" ? Theme.success : prize.status === "Fail" ? Theme.danger : Theme.inkSoft
                        }
                    }
                }
            }
            Button { objectName: "startRound"; key: "Tournament.play"; icon: "play"; style: "gold"; sound: "Play"; implicitHeight: page.compact ? 136 : 156 }
            Button { objectName: "waiting"; key: "Tournament.waiting"; icon: "clock"; style: "secondary"; implicitHeight: page.compact ? 136 : 156 }
            Button { objectName: "reset"; key: "Tournament.reset"; icon: "refresh"; style: "danger"; implicitHeight: page.compact ? 136 : 156 }
            Button { objectName: "collect"; key: "Tournament.collect"; icon: "gift"; style: "success"; pulse: true; implicitHeight: page.compact ? 136 : 156 }
        }
    }

    Animations {
        pose: "Construct"

        Clip {
            name: "Construct"
            duration: 0.5
            FadeIn { target: heading }
            SlideIn { target: progressBarCard; at: 0.1; dy: 40 }
        }
    }
}
