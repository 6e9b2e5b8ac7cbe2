import QtQuick
import Plinkary

// A row as long as its text, which follows the language.
Item {
    implicitHeight: text.implicitHeight

    Label { id: text; objectName: "keyedRow"; width: parent.width; key: "Sample.row" }
}
