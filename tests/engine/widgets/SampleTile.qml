import QtQuick
import Plinkary

// A row whose length is its own either way, for lists that run across as well as down.
Item {
    objectName: "tile"
    implicitWidth: 333
    implicitHeight: 222
}
