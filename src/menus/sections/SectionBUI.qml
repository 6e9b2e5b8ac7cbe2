import QtQuick
import QtQuick.Layouts

Item {
    id: section

    anchors.fill: parent

    Item {
        id: pages
        objectName: "pages"
        anchors.fill: parent
        anchors.topMargin: Theme.safeTop + Theme.menuHeader + Theme.lip
        anchors.bottomMargin: section.height - bar.y
        clip: true

        Item {
            // In pages.
            property real position: 0

            objectName: "strip"
            x: -Math.round(position * width)
            width: pages.width
            height: pages.height
        }
    }

    Rectangle {
        id: bar
        y: section.height - Theme.safeBottom - 196
        width: section.width
        height: section.height - y + radius
        radius: 56
        color: Theme.card
        border.color: Theme.line
        border.width: 3

        Blocker {}
        RowLayout {
            x: 20
            y: 4
            width: bar.width - 2 * x
            height: 188
            spacing: 0

            RowLayout {
                objectName: "tabs"
                // The focused tab rises in place: nothing overlaps, so the tabs keep their drawing order.
                property int defaultTab: -1
                property real deltaPositionX: 0
                property real deltaPositionY: 20
                property real deltaSizeX: 0
                property real deltaSizeY: 0
                property bool rearrangeButtons: false

                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: true
                spacing: 0
            }
            UITabAdsButton { objectName: "adsTab"; Layout.fillHeight: true }
        }
    }

    // The lock panel comes in here once a page needs it.
    Item { objectName: "lockHolder"; anchors.fill: parent }

    Item {
        property var behaviours: ["BannerSectionB"]
        property string placementName: "main_hub"
        property string removeAdPlacementName: "main_hub_no_ads"
    }
}
