import QtQuick
import QtQuick.Layouts

// One card of the store: the picture, its tags, what it grants, and the buy button with its price.
Card {
    id: card

    property bool hasTags: false
    // Most cards have no tag: the code asks for them once a card has one.
    property int tagCount: 0

    Layout.fillWidth: true
    padding: Theme.gap

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Rectangle {
            implicitWidth: 200
            implicitHeight: 200
            radius: 48
            color: Theme.skySoft

            Picture { objectName: "icon"; anchors.centerIn: parent; size: 168 }
        }
        // The middle takes only the room the picture and the price leave: its tags wrap rather than push the
        // price off the card.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.alignment: Qt.AlignVCenter
            spacing: 8

            Flow {
                Layout.fillWidth: true
                visible: card.hasTags
                spacing: 8

                Repeater {
                    model: card.tagCount

                    Rectangle {
                        objectName: "tag"
                        implicitWidth: tagRow.implicitWidth + 36
                        implicitHeight: 56
                        radius: 28
                        color: Theme.coralSoft

                        RowLayout {
                            id: tagRow

                            anchors.centerIn: parent
                            spacing: 6

                            Picture { objectName: "image"; size: 40 }
                            Label { objectName: "tagName"; style: "caption"; weight: Font.Bold; color: Theme.ink; wrap: false }
                        }
                    }
                }
            }
            Label { objectName: "title"; Layout.fillWidth: true; style: "strong" }
            Item {
                objectName: "oldTitleGroup"
                Layout.fillWidth: true
                implicitHeight: oldTitle.implicitHeight

                Label { id: oldTitle; objectName: "oldTitle"; width: parent.width; style: "caption"; color: Theme.inkSoft }
                Rectangle {
                    objectName: "strikeThrough"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(parent.width, oldTitle.implicitWidth)
                    height: 5
                    color: Theme.coral
                }
            }
        }
        ColumnLayout {
            Layout.preferredWidth: 280
            Layout.fillWidth: false
            spacing: 4

            Item {
                objectName: "oldPriceGroup"
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: oldPrice.implicitWidth
                implicitHeight: oldPrice.implicitHeight

                Label { id: oldPrice; objectName: "oldPrice"; style: "caption"; color: Theme.inkSoft; wrap: false }
                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 4; color: Theme.coral }
            }
            Button {
                objectName: "buttonBuy"
                style: "success"
                Accessible.name: currentPrice.text

                Label { id: currentPrice; objectName: "currentPrice"; anchors.centerIn: parent; style: "number"; size: 46; color: Theme.card; wrap: false }
            }
        }
    }
}
