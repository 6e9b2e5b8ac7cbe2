import QtQuick

Button {
    property bool watchesAd: false

    style: watchesAd ? "primary" : "soft"
    icon: watchesAd ? "video" : ""
}
