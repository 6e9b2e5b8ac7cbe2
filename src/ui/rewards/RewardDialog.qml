import QtQuick
import QtQuick.Layouts

Item {
    id: dialog

    property string itemId
    property string itemPicture
    // Coins are on their way to the bank roll.
    property bool flying: false
    readonly property bool isCoins: itemId === "currency"

    function celebrate() {
        confetti.play()
    }

    width: parent ? parent.width : 1080
    height: parent ? parent.height : 1920

    Blocker {}
    Backdrop { objectName: "rewardBackground"; color: Theme.brandDeep }

    Item {
        id: stage
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -170
        width: 620
        height: width

        Sunburst { objectName: "sunburst"; anchors.centerIn: parent; spinning: true }
        Burst { id: confetti; anchors.centerIn: parent; count: 60; reach: 760; seconds: 1.8 }
        Rectangle {
            objectName: "border"
            anchors.fill: parent
            radius: width / 2
            color: Theme.brand
            border.color: Theme.gold
            border.width: 20
        }
        Picture {
            objectName: "rewardIcon"
            anchors.centerIn: parent
            size: 420
            source: dialog.isCoins ? "store/coins_3" : dialog.itemId === "star" ? "items/star" : dialog.itemPicture
        }
        Picture { objectName: "flyingIcon"; anchors.centerIn: parent; visible: false }
        Pill {
            objectName: "quantity"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.bottom
            anchors.verticalCenterOffset: -20
            width: Math.max(implicitWidth, 280)
            opacity: text !== "" ? 1 : 0
            size: 88
            color: dialog.flying ? Theme.card : Theme.gold
        }
    }
    Label {
        objectName: "rewardBody"
        anchors.top: stage.bottom
        anchors.topMargin: 110
        x: 2 * Theme.margin
        width: parent.width - 2 * x
        height: 210
        style: "heading"
        size: 58
        color: Theme.card
        centered: true
    }

    Item {
        objectName: "bankRolls"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.safeTop + 90
        width: 360
        height: 112

        // They grow in a quarter of a second after the dialog.
        BankRollView { objectName: "bankRoll"; anchors.fill: parent; currencyId: "currency"; pictureAside: true }
        BankRollView { objectName: "bankRoll"; anchors.fill: parent; currencyId: "star"; pictureAside: true }
        // The last one takes any other item.
        BankRollView { objectName: "bankRoll"; anchors.fill: parent; pictureAside: true }
    }

    ColumnLayout {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.safeBottom + 2 * Theme.margin
        x: 2 * Theme.margin
        width: parent.width - 2 * x
        spacing: Theme.gap

        // Few rewards offer an ad, so the dialog has the button made for the first one that does.
        Loader {
            id: watchAdSlot
            objectName: "watchAdSlot"
            Layout.fillWidth: true
            active: false

            sourceComponent: Button { objectName: "watchAd"; style: "gold"; icon: "video"; pulse: interactable }
        }
        Button { objectName: "claim"; style: watchAdSlot.visible ? "secondary" : "gold" }
    }

    Row {
        id: title

        readonly property string word: Theme.text("Rewards.bonus_title")
        // Runs along the word, lifting each letter in turn.
        property real wave: -2

        function playAppearAnim() {
            hop.restart()
        }

        objectName: "rewardTitle"
        anchors.centerIn: parent
        spacing: 16

        // The word plays a second after the dialog opens, so its letters need not hold up the first frame.
        FillIn {
            sourceComponent: Row {
                spacing: title.spacing

                Repeater {
                    model: title.word.length

                    Panel {
                        id: tile

                        required property int index

                        y: -90 * Math.max(0, 1 - ((title.wave - index) / 1.5) ** 2)
                        width: 172
                        height: 200
                        rotation: index % 2 === 0 ? -4 : 4
                        color: [Theme.gold, Theme.sky, Theme.coral, Theme.mint][index % 4]

                        Label { anchors.fill: parent; style: "display"; text: title.word[tile.index]; centered: true }
                    }
                }
            }
        }
    }
    NumberAnimation { id: hop; target: title; property: "wave"; from: -2; to: title.word.length + 1; duration: 1100 }
}
