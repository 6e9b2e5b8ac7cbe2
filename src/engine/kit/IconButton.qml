import QtQuick
import QtQuick.Layouts

// A square button that shows only a glyph.
Button {
    style: "secondary"
    textColor: style === "secondary" || style === "quiet" ? Theme.ink : style === "soft" ? Theme.brand : Theme.textOn(color)
    small: true
    padding: 0
    iconSize: Math.min(width, height) / 2
    Layout.fillWidth: false
    Accessible.name: icon
}
