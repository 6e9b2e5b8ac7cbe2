import QtQuick
import QtQuick.Layouts

Item {
    property bool filled: false
    property real cornerRadius: Theme.radius
    property string supportShowType: "FloatBanner"
    property string bannerExactId

    Layout.fillWidth: true
    implicitHeight: filled ? 170 : 0
}
