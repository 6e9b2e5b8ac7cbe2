import QtQuick

Button {
    property bool watchesAd: false

    style: watchesAd ? "primary" : "gold"
    icon: watchesAd ? "video" : ""
}
