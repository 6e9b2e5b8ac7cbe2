import QtQuick
import QtQuick.Layouts

// The testers' editor of the game modes' numbers. The fields stay greyed until the values are switched on.
DialogFrame {
    titleKey: "GameModeValues.title"
    showClose: true
    buttons: Button { objectName: "save"; key: "GameModeValues.save"; icon: "check" }
    overlay: Panel {
        objectName: "information"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.safeBottom + 3 * Theme.touch
        width: Math.min(parent.width - 2 * Theme.margin, message.implicitWidth + 2 * Theme.gap)
        height: message.implicitHeight + Theme.gap
        color: Theme.ink
        Label {
            id: message
            objectName: "informationText"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            centered: true
            color: Theme.card
            style: "strong"
        }
    }

    component Field: ColumnLayout {
        property alias key: caption.key
        property alias name: field.objectName
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 8
        Label { id: caption; style: "caption" }
        TextField { id: field; Layout.fillWidth: true; contentType: "number" }
    }
    component Section: Label { Layout.topMargin: Theme.smallGap; style: "heading" }

    Toggle { objectName: "enabledTick"; style: "check"; key: "GameModeValues.enabled" }

    Item {
        Layout.fillWidth: true
        implicitHeight: fields.implicitHeight

        ColumnLayout {
            id: fields
            width: parent.width
            spacing: Theme.smallGap

            Section { key: "GameModeValues.scores" }
            RowLayout {
                spacing: Theme.smallGap
                Field { key: "GameModeValues.rarity_0"; name: "unCommonPointValue" }
                Field { key: "GameModeValues.rarity_1"; name: "commonPointValue" }
                Field { key: "GameModeValues.rarity_2"; name: "rarePointValue" }
                Field { key: "GameModeValues.seconds"; name: "timeInARound" }
            }
            Section { key: "GameModeValues.letter_round" }
            RowLayout {
                spacing: Theme.smallGap
                Field { key: "GameModeValues.letter"; name: "letterChosen" }
                Field { key: "GameModeValues.round"; name: "letterRoundIndex" }
            }
            Section { key: "GameModeValues.quick_draw" }
            RowLayout {
                spacing: Theme.smallGap
                Field { key: "GameModeValues.first"; name: "firstBonus" }
                Field { key: "GameModeValues.second"; name: "secondBonus" }
                Field { key: "GameModeValues.third"; name: "thirdBonus" }
                Field { key: "GameModeValues.more"; name: "additionalBonuses" }
                Field { key: "GameModeValues.window"; name: "quickDrawBonusTime" }
            }
            Section { key: "GameModeValues.precision" }
            RowLayout {
                spacing: Theme.smallGap
                Field { key: "GameModeValues.first"; name: "firstThreshold" }
                Field { key: "GameModeValues.second"; name: "secondThreshold" }
                Field { key: "GameModeValues.third"; name: "thirdThreshold" }
                Field { key: "GameModeValues.more"; name: "fourthThreshold" }
            }
            Section { key: "GameModeValues.combo" }
            RowLayout {
                spacing: Theme.smallGap
                Field { key: "GameModeValues.initial"; name: "pointForInitial" }
                Field { key: "GameModeValues.subsequent"; name: "pointForSubsequent" }
            }
        }

        Rectangle {
            objectName: "disabledMask"
            anchors.fill: parent
            color: Theme.card
            opacity: 0.6
            TapArea { anchors.fill: parent }
        }
    }
}
