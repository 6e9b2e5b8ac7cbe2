import QtQuick
import QtQuick.Layouts

// Keeps the room of a standard ad banner, which the ad manager draws over it.
Item {
    property var behaviours: ["BannerAds"]
    property real preferredHeight: 0

    implicitHeight: preferredHeight
    Layout.fillWidth: true
    Layout.preferredHeight: preferredHeight
}
