import QtQuick
import QtQuick.Layouts
import Plinkary

// The player's topics in a row, with the button that opens the list of all of them.
Item {
    id: strip

    implicitHeight: 330
    Layout.fillWidth: true

    RowLayout {
        id: heading
        width: strip.width
        height: Theme.touch

        Label { Layout.fillWidth: true; key: "Category.followed_categories"; style: "heading"; size: 40 }
        Button { objectName: "manageTopics"; small: true; style: "soft"; key: "Topics.manage"; icon: "edit" }
    }
    RecyclingList {
        objectName: "topicStrip"
        y: heading.height + 4
        width: strip.width
        height: strip.height - y
        horizontal: true
        spacing: 8
    }

    Animations {
        Clip { name: "enter"; FadeIn { duration: 0.3 } }
    }
}
