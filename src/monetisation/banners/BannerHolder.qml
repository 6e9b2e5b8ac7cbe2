import QtQuick

Rectangle {
    property string supportShowType: "BotBanner"
    property string bannerExactId

    y: parent.height - height
    width: parent.width
    height: Theme.safeBottom
    visible: false
    color: Theme.well
}
