import QtQuick
import QtQuick.Layouts

Item {
    id: match

    property bool running: true
    property bool myTurn: false
    // The opponent's challenge waits for an answer, or they have declined the player's.
    property bool challenge: false
    property bool declined: false
    property bool collectable: false
    property color mainColor: Theme.sky
    property color subColor: Theme.card

    implicitWidth: 1080 - 2 * Theme.margin
    implicitHeight: 212

    TapArea {
        id: row
        objectName: "matchRow"
        width: match.width - deletePanel.width
        height: match.height
        Accessible.name: name.text

        Panel {
            y: row.down ? 6 : 0
            width: row.width
            height: row.height - 8
            color: match.challenge ? Theme.goldSoft : match.subColor

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 28
                anchors.rightMargin: 24
                spacing: 0

                AvatarView {
                    objectName: "opponentAvatar"
                    Layout.rightMargin: 28
                    size: 148

                    // The parts that most rows never show are made on first use (`ChildOnUse`).
                    Loader {
                        objectName: "holdRing"
                        anchors.centerIn: parent
                        active: false
                        sourceComponent: ProgressRing { objectName: "holdIndicator"; visible: value > 0; size: 176; thickness: 14; fillColor: Theme.danger }
                    }
                }
                ColumnLayout {
                    Layout.rightMargin: Theme.smallGap
                    Layout.fillHeight: false
                    spacing: 8

                    Label { id: name; objectName: "opponentName"; style: "heading"; size: 48; wrap: false }
                    RowLayout {
                        spacing: 16

                        Pill { objectName: "matchRound"; visible: !match.challenge && !match.declined && deletePanel.width === 0 && !match.collectable; size: Theme.captionSize; color: Theme.faded(match.mainColor, 0.3) }
                        Label { objectName: "matchLead"; Layout.fillWidth: true; Layout.maximumHeight: 92; visible: !status.visible; style: "caption" }
                        Label { id: status; objectName: "matchChallenge"; Layout.fillWidth: true; visible: match.challenge || match.declined; style: "strong"; size: 36; color: match.declined ? Theme.inkSoft : Theme.brand }
                    }
                }
                Loader {
                    objectName: "declineLoader"
                    Layout.rightMargin: Theme.smallGap
                    visible: match.challenge
                    active: false
                    sourceComponent: IconButton { objectName: "declineChallenge"; icon: "close"; Accessible.name: Theme.text("Menu.match_item_challenge_decline") }
                }
                Loader {
                    objectName: "acceptLoader"
                    visible: match.challenge
                    active: false
                    sourceComponent: IconButton { objectName: "acceptChallenge"; icon: "check"; style: "success"; Accessible.name: Theme.text("Menu.match_item_challenge_accept") }
                }
                Loader {
                    objectName: "collectLoader"
                    visible: match.collectable
                    active: false
                    sourceComponent: Button { objectName: "collect"; key: "Menu.match_item_challenge_collect"; style: "gold"; small: true }
                }
                IconTile {
                    visible: match.running && !match.challenge && deletePanel.width === 0
                    icon: match.myTurn ? "play" : "clock"
                    size: 88
                    round: true
                    color: match.mainColor
                    iconColor: Theme.card
                }
                IconButton {
                    objectName: "showDelete"
                    Layout.rightMargin: -20
                    visible: match.running && !match.challenge
                    icon: deletePanel.width > 0 ? "chevron-right" : "more"
                    style: "quiet"
                    textColor: Theme.inkSoft
                    Accessible.name: Theme.text("MenuFrame.match_options")
                }
            }
        }
    }

    Item {
        id: deletePanel
        objectName: "deletePanel"
        x: row.width
        width: 0
        height: match.height
        visible: width > 0
        clip: true

        Loader {
            objectName: "deleteLoader"
            x: 20
            active: false
            sourceComponent: Button { objectName: "deleteMatch"; width: 220; height: match.height; key: "Menu.match_item_deleted"; style: "danger"; small: true; radius: Theme.radius }
        }
    }
}
