import QtQuick
import QtQuick.Layouts

// The round's number, its topic, and the player who chose that.
Item {
    id: announcement

    property real appearTime: 2
    property alias captionKey: caption.key

    width: parent ? parent.width : 1080
    height: parent ? parent.height : 1920

    Blocker {}

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 160
        spacing: 36

        Pill { id: round; objectName: "roundNumber"; Layout.alignment: Qt.AlignHCenter; size: 56; color: Theme.gold }
        Item {
            id: emblem
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 60
            Layout.bottomMargin: 60
            implicitWidth: 440
            implicitHeight: 440

            Rectangle { anchors.fill: parent; radius: 130; rotation: 10; antialiasing: true; color: Theme.brandDeep }
            Rectangle { anchors.fill: parent; radius: 130; rotation: -6; antialiasing: true; color: Theme.card }
            Picture { objectName: "topicIcon"; anchors.centerIn: parent; size: 270 }
        }
        Label { id: caption; style: "heading"; color: Theme.brandSoft; centered: true }
        Label { id: topic; objectName: "topicName"; Layout.topMargin: -28; style: "display"; wrap: true; color: Theme.card; centered: true }
        Rectangle {
            id: owner
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 24
            Layout.maximumWidth: parent.width
            implicitWidth: ownerRow.implicitWidth + 80
            implicitHeight: 168
            visible: ownerName.text !== ""
            radius: height / 2
            color: Theme.brandDeep

            RowLayout {
                id: ownerRow
                anchors.fill: parent
                anchors.leftMargin: 20
                anchors.rightMargin: 60
                spacing: Theme.gap

                Picture { objectName: "ownerAvatar"; source: "avatars/default"; size: 128; round: true }
                ColumnLayout {
                    spacing: 0

                    Label { key: "Round.topic_chosen_by"; style: "caption"; color: Theme.brandSoft; wrap: false }
                    Label { id: ownerName; objectName: "ownerName"; style: "strong"; color: Theme.card; wrap: false }
                }
            }
        }
    }

    Animations {
        pose: "enter"

        Clip {
            name: "enter"
            PopIn { target: emblem; from: 0.3; duration: 0.45 }
            SlideIn { targets: [round, caption, topic, owner]; dy: 80; at: 0.05; stagger: 0.07 }
        }
        Clip { name: "exit"; PopOut { to: 0.9 } }
    }
}
