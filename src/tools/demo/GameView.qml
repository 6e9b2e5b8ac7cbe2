import QtQuick
import QtQuick.Layouts

ScreenFrame {
    showBack: false
    titleKey: "Demo.title"
    spacing: Theme.smallGap
    actions: IconButton { objectName: "newRound"; style: "soft"; icon: "dice"; Accessible.name: Theme.text("Demo.new_round") }

    Card {
        color: Theme.brand

        Label { key: "Demo.category"; style: "caption"; color: Theme.textOn(Theme.brand); centered: true }
        Label { objectName: "categoryName"; style: "title"; color: Theme.textOn(Theme.brand); centered: true }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollArea {
            objectName: "answers"
            anchors.fill: parent

            ColumnLayout { objectName: "answersRoot"; Layout.fillWidth: true; spacing: Theme.smallGap }
        }
        EmptyState { objectName: "noCategory"; anchors.centerIn: parent; width: parent.width; picture: "🫙"; titleKey: "Demo.no_category"; key: "Demo.no_category_hint" }
    }
    Card {
        objectName: "endRoundPanel"
        color: Theme.goldSoft

        Label { objectName: "totalScore"; style: "number"; centered: true }
    }
    RowLayout {
        spacing: Theme.smallGap

        TextField { objectName: "input"; Layout.fillWidth: true; contentType: "answer"; placeholderKey: "Demo.type_answer" }
        IconButton { objectName: "submit"; style: "primary"; icon: "send"; Accessible.name: Theme.text("Demo.enter") }
    }
    RowLayout {
        spacing: Theme.smallGap

        Button { objectName: "addAnswers"; Layout.fillWidth: true; style: "soft"; key: "Demo.add_answers"; icon: "bolt" }
        Button { objectName: "finish"; Layout.fillWidth: true; style: "gold"; key: "Demo.finish"; icon: "check" }
    }
}
