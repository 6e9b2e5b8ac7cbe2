import QtQuick
import QtQuick.Layouts

// The player's topics in a row, with the button that opens the list of all of them. Four topics fit beside the button,
// so that none of the first four is cut at its edge; the rest scroll in.
Item {
    id: strip

    implicitHeight: 212
    Layout.fillWidth: true
    Accessible.name: Theme.text("Category.followed_categories")

    RecyclingList {
        objectName: "topicStrip"
        width: strip.width - manage.width - 12
        height: strip.height
        horizontal: true
        clip: true
        spacing: 0
    }
    Button {
        id: manage
        objectName: "manageTopics"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.touch
        height: 150
        style: "soft"
        icon: "edit"
        Accessible.name: Theme.text("Topics.manage")
    }

    Animations {
        Clip { name: "enter"; FadeIn { duration: 0.3 } }
    }
}
