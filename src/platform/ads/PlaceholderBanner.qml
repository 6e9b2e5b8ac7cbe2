import QtQuick
import QtQuick.Layouts

// Fills the strip that it has reserved at the bottom of the screen.
TapArea {
    objectName: "adBanner"
    y: parent.height - height
    z: 100
    width: parent.width
    height: Theme.safeBottom
    Accessible.name: Theme.text("PlaceholderAd.headline")

    Rectangle { anchors.fill: parent; color: Theme.goldSoft }
    Rectangle { width: parent.width; height: 3; color: Theme.line }

    RowLayout {
        x: Theme.margin
        width: parent.width - 2 * x
        height: 170
        spacing: Theme.gap

        Picture { source: "🍋"; size: 104 }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: false
            spacing: 0

            Label { key: "PlaceholderAd.headline"; style: "strong"; wrap: false }
            // Two lines where a long tag leaves little room.
            Label { key: "PlaceholderAd.banner"; style: "caption" }
        }
        Pill { key: "PlaceholderAd.tag"; color: Theme.gold }
    }
}
