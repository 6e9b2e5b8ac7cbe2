import QtQuick

TapArea {
    objectName: "inhouseBanner"
    width: parent.width
    height: Math.min(parent.height, 170)
    Accessible.name: Theme.text("PlaceholderAd.tag")
    // Rounded only inside a slot that declares a corner radius.
    readonly property real cornerRadius: parent && parent.parent ? Number(Object(parent.parent)["cornerRadius"] ?? 0) : 0

    Picture { objectName: "background"; anchors.fill: parent; crop: true; radius: cornerRadius }
    Picture { objectName: "foreground"; anchors.fill: parent }
}
