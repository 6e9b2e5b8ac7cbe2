import QtQuick
import QtQuick.Layouts

Item {
    width: parent ? parent.width : 1080
    height: parent ? parent.height : 1920

    component Rating: Toggle {
        id: rating

        property int value

        style: "custom"
        text: String(value)
        Layout.fillWidth: true
        implicitHeight: 132

        Rectangle {
            anchors.fill: parent
            radius: 36
            color: rating.checked ? Theme.brand : Theme.well
            border.width: rating.checked ? 0 : 4
            border.color: Theme.line

            Label {
                anchors.centerIn: parent
                text: String(rating.value)
                style: "number"
                color: rating.checked ? Theme.card : Theme.ink
            }
        }
    }

    Rectangle {
        objectName: "backBackground"
        anchors.fill: parent
        color: Theme.faded(Theme.ink, 0.55)

        TapArea { anchors.fill: parent; sound: "" }
    }

    Card {
        objectName: "content"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        padding: 56
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Label { Layout.fillWidth: true; style: "title"; key: "QaTools.feedback_title" }
            IconButton { objectName: "buttonHide"; icon: "chevron-down"; style: "soft"; Accessible.name: Theme.text("QaTools.fold") }
        }
        Label { style: "heading"; key: "QaTools.fun_score" }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.smallGap

            Rating { objectName: "fun1"; value: 1 }
            Rating { objectName: "fun2"; value: 2 }
            Rating { objectName: "fun3"; value: 3 }
            Rating { objectName: "fun4"; value: 4 }
            Rating { objectName: "fun5"; value: 5 }
        }
        Label { style: "heading"; key: "QaTools.hard_score" }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.smallGap

            Rating { objectName: "hard1"; value: 1 }
            Rating { objectName: "hard2"; value: 2 }
            Rating { objectName: "hard3"; value: 3 }
            Rating { objectName: "hard4"; value: 4 }
            Rating { objectName: "hard5"; value: 5 }
        }
        TextField { objectName: "feedback"; multiline: true; placeholder: Theme.text("QaTools.feedback_hint") }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Button { objectName: "exit"; Layout.fillWidth: true; style: "secondary"; key: "QaTools.choose_category"; icon: "list" }
            Button { objectName: "replay"; Layout.fillWidth: true; key: "QaTools.replay"; icon: "refresh" }
        }
    }

    Button {
        objectName: "buttonShow"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.safeBottom + 200
        width: 600
        style: "gold"
        key: "QaTools.rate_round"
        icon: "star"
    }
}
