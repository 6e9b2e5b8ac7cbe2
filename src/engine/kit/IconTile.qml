import QtQuick

// A glyph or picture on a soft tile: the usual start of a row or head of a dialog.
Rectangle {
    id: tile

    property string icon
    property string source: icon !== "" ? "icons/" + icon : ""
    property color iconColor: color.hslLightness > 0.85 ? Theme.brand : Theme.textOn(color)
    property real size: 132
    property bool round: false

    implicitWidth: size
    implicitHeight: size
    radius: round ? width / 2 : width * 0.3
    color: Theme.brandSoft

    Picture {
        anchors.centerIn: parent
        size: Math.min(tile.width, tile.height) * 0.6
        source: tile.source
        color: tile.source.startsWith("icons/") ? tile.iconColor : "white"
    }
}
