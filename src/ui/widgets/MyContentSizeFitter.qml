import QtQuick

// As large as its content would like to be, while that plus the margin stays within limits.
Item {
    required property Item content
    property size margin: Qt.size(0, 0)
    property size minSize: Qt.size(100, 100)
    property size maxSize: Qt.size(9999, 9999)

    implicitWidth: Math.min(Math.max(content.implicitWidth, minSize.width - margin.width), maxSize.width - margin.width)
    implicitHeight: Math.min(Math.max(content.implicitHeight, minSize.height - margin.height), maxSize.height - margin.height)
}
