import QtQuick

// As high as its target plus a margin, up to a limit.
Item {
    required property Item target
    property real minHeight: 0
    property real maxHeight: Infinity
    // For as long as the target has no height.
    property real defaultHeight: 0

    implicitHeight: Math.min(maxHeight, target.height === 0 && defaultHeight !== 0 ? defaultHeight : target.height + minHeight)
}
