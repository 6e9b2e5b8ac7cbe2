import QtQuick
import Plinkary

// A row as long as its text, which follows the language; across a strip, of a width of its own.
Item {
    implicitWidth: 480
    implicitHeight: text.implicitHeight

    Label { id: text; objectName: "keyedRow"; width: parent.width; key: "Sample.row" }
}
