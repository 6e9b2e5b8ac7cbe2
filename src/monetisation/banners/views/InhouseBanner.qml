import QtQuick
import Plinkary

TapArea {
    objectName: "inhouseBanner"
    width: parent.width
    height: Math.min(parent.height, 170)
    Accessible.name: Theme.text("PlaceholderAd.tag")

    Picture { objectName: "background"; anchors.fill: parent; crop: true; radius: parent.parent.cornerRadius ?? 0 }
    Picture { objectName: "foreground"; anchors.fill: parent }
}
