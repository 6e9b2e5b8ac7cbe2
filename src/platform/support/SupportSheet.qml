import QtQuick
import QtQuick.Layouts

ScreenFrame {
    id: sheet

    // Home, Contact, Idea or Sent.
    property string page: "Home"
    property bool failed: false
    property bool showKnowledgeBase: true
    property bool showContactUs: true
    property bool showPostIdea: true
    readonly property bool isForm: page === "Contact" || page === "Idea"

    z: 1000
    showBack: page !== "Home"
    titleKey: page === "Contact" ? "Support.contact" : page === "Idea" ? "Support.idea" : "Support.title"
    actions: IconButton { objectName: "close"; icon: "close" }
    footer: [
        Button { objectName: "sendMessage"; visible: sheet.isForm; key: "Support.send"; icon: "send" },
        Button { objectName: "supportDone"; visible: sheet.page === "Sent"; key: "Common.ok" }
    ]

    ScrollArea {
        visible: sheet.page === "Home"

        ListRow {
            objectName: "contactUs"
            visible: sheet.showContactUs
            icon: "mail"
            key: "Support.contact"
            detailKey: "Support.contact_detail"
        }
        ListRow {
            objectName: "postIdea"
            visible: sheet.showPostIdea
            icon: "bulb"
            tileColor: Theme.goldSoft
            key: "Support.idea"
            detailKey: "Support.idea_detail"
        }
        Label { Layout.topMargin: Theme.gap; visible: sheet.showKnowledgeBase; key: "Support.articles"; style: "heading" }
        Repeater {
            model: sheet.showKnowledgeBase ? ["scoring", "refused", "progress", "notifications"] : []

            Card {
                id: article

                required property string modelData

                spacing: Theme.smallGap

                Label { key: "Support." + article.modelData + "_question"; style: "strong" }
                Label { key: "Support." + article.modelData + "_answer"; color: Theme.inkSoft }
            }
        }
    }
    Label {
        visible: sheet.isForm
        key: sheet.page === "Idea" ? "Support.idea_detail" : "Support.contact_detail"
        style: "strong"
    }
    TextField {
        objectName: "supportMessage"
        Layout.preferredHeight: 520
        visible: sheet.isForm
        multiline: true
        characterLimit: 2000
        placeholderKey: "Support.placeholder"
    }
    Label {
        visible: sheet.isForm
        key: sheet.failed ? "Support.failed" : "Support.kept_here"
        style: "caption"
        color: sheet.failed ? Theme.danger : Theme.inkSoft
    }
    EmptyState {
        Layout.topMargin: sheet.height / 5
        visible: sheet.page === "Sent"
        picture: "💌"
        titleKey: "Support.thanks"
        key: "Support.kept_here"
    }
}
