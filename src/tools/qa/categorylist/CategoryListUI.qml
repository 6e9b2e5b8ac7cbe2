import QtQuick
import QtQuick.Layouts

ScreenFrame {
    id: screen

    titleKey: "QaTools.category_list_title"
    spacing: Theme.gap
    actions: IconButton { objectName: "sort"; icon: "filter"; style: "soft"; Accessible.name: Theme.text("QaTools.sort_and_filter") }
    footer: Button { objectName: "choose"; key: "QaTools.play_category"; icon: "play" }

    TextField { objectName: "search"; icon: "search"; placeholder: Theme.text("QaTools.search_hint") }
    Label { objectName: "sortSummary"; style: "caption"; color: Theme.inkSoft }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { objectName: "categories"; anchors.fill: parent; spacing: Theme.smallGap }
        EmptyState {
            objectName: "empty"
            anchors.centerIn: parent
            picture: "🔍"
            titleKey: "QaTools.no_category"
            key: "QaTools.no_category_hint"
        }
    }

    overlay: Rectangle {
        objectName: "sortPanel"
        anchors.fill: parent
        color: Theme.faded(Theme.ink, 0.55)

        TapArea { anchors.fill: parent; sound: "" }

        Card {
            anchors.fill: parent
            anchors.margins: Theme.margin
            anchors.topMargin: Theme.safeTop + Theme.margin
            padding: 48
            spacing: Theme.gap

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Label { Layout.fillWidth: true; style: "title"; key: "QaTools.sort_and_filter" }
                Button { objectName: "applySort"; small: true; key: "QaTools.apply"; icon: "check" }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Dropdown { objectName: "sortType"; Layout.fillWidth: true }
                Dropdown { objectName: "orderBy"; Layout.fillWidth: true }
            }
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: Theme.gap

                Toggle { objectName: "autofillFirstLetter"; Layout.fillWidth: true; key: "QaTools.autofill_letter" }
                Toggle { objectName: "alternativeBonusRound"; Layout.fillWidth: true; key: "QaTools.letter_round" }
                Toggle { objectName: "showEnabled"; Layout.fillWidth: true; key: "QaTools.show_enabled" }
                Toggle { objectName: "showDisabled"; Layout.fillWidth: true; key: "QaTools.show_disabled" }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gap

                FilterColumn { title: "QaTools.tags"; list: "tagList"; all: "tagsAll"; none: "tagsNone" }
                FilterColumn { objectName: "letterGroup"; title: "QaTools.letters"; list: "letterList"; all: "lettersAll"; none: "lettersNone" }
                FilterColumn { objectName: "topicGroup"; title: "QaTools.topics"; list: "topicList"; all: "topicsAll"; none: "topicsNone" }
            }
        }
    }

    component FilterColumn: ColumnLayout {
        property string title
        property string list
        property string all
        property string none

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        spacing: Theme.smallGap

        Label { style: "heading"; key: parent.title }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.smallGap

            Button { objectName: all; Layout.fillWidth: true; small: true; style: "soft"; key: "QaTools.all" }
            Button { objectName: none; Layout.fillWidth: true; small: true; style: "soft"; key: "QaTools.none" }
        }
        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Theme.well

            RecyclingList { objectName: list; anchors.fill: parent; anchors.margins: 8 }
        }
    }
}
