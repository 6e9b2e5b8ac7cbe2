import QtQuick
import QtQuick.Layouts

ColumnLayout {
    id: detail

    property string pageName
    property string unlockKey
    property alias titleKey: title.key
    property alias picture: scene.source
    property bool locked: true

    objectName: "lockDetail"
    spacing: 20

    Picture { id: scene; Layout.alignment: Qt.AlignHCenter; implicitWidth: 560; implicitHeight: 420 }
    Label { id: title; style: "title"; size: 66; centered: true }
    Pill {
        objectName: "lockRank"
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: 820
        icon: detail.locked ? "lock" : "unlock"
        size: 40
        color: detail.locked ? Theme.brandSoft : Theme.gold
    }
}
