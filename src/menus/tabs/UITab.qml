import QtQuick
import QtQuick.Layouts

// The chosen tab grows and rises out of the bar.
TapArea {
    id: tab

    property string picture
    property string key
    property string caption
    property bool active: false
    property bool locked: false
    property bool notified: false
    // Set by the bar on the focused tab.
    property real liftX: 0
    property real liftY: 0
    property real growWidth: 0
    property real growHeight: 0
    property real lift: liftY
    // A long caption takes two lines, and the emblem makes room for it.
    readonly property bool twoLines: caption.implicitHeight > 60

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 100 + growWidth
    Layout.maximumWidth: 320
    Accessible.name: caption.displayText

    transform: Translate { x: tab.liftX }

    Behavior on lift { NumberAnimation { duration: Theme.calm; easing.type: Easing.OutBack } }

    Panel {
        anchors.fill: parent
        anchors.margins: 4
        anchors.topMargin: 8 - 1.6 * tab.lift - tab.growHeight
        anchors.bottomMargin: 16
        visible: tab.active
        radius: 40
        color: Theme.brandSoft
    }
    Picture {
        id: emblem
        anchors.horizontalCenter: parent.horizontalCenter
        y: (tab.twoLines ? 10 : 22) - tab.lift
        size: tab.twoLines ? 64 : 84
        scale: (tab.down ? 0.9 : 1) + tab.lift / 80
        source: tab.picture
        grey: tab.locked
        opacity: tab.locked ? 0.45 : 1
    }
    // Few tabs are ever locked or marked, so their marks are made only for those, and in the frames' spare time after
    // the bar's first frame rather than in it; each follows the tab's state whenever it comes.
    FillIn {
        x: emblem.x + emblem.size - 30
        y: emblem.y + emblem.size - 46
        active: tab.locked
        sourceComponent: IconTile { icon: "lock"; size: 52; round: true; color: Theme.inkSoft }
    }
    FillIn {
        x: emblem.x + emblem.size - 22
        y: emblem.y - 10
        active: tab.notified
        sourceComponent: Badge { text: "!" }
    }
    Label {
        id: caption
        x: 10
        y: (tab.twoLines ? 78 : 112) - tab.lift / 3
        width: tab.width - 2 * x
        height: tab.twoLines ? 94 : 56
        key: tab.caption === "" ? tab.key : ""
        text: tab.caption
        size: Theme.captionSize
        weight: Font.ExtraBold
        color: tab.active ? Theme.brand : Theme.inkSoft
        centered: true
    }
}
