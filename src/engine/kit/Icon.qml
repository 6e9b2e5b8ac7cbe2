import QtQuick

// A one-colour glyph of assets/images/icons.
Picture {
    property string name

    source: name !== "" ? "icons/" + name : ""
    size: 64
    color: Theme.ink
}
