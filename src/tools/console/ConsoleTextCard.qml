import QtQuick
import QtQuick.Layouts

// One text of a command's view, under its heading when it has one.
Card {
    property string heading
    property string headingIcon: "info"

    Layout.fillWidth: true
    padding: Theme.gap
    spacing: Theme.smallGap

    RowLayout {
        visible: heading !== ""
        spacing: Theme.smallGap
        Icon { name: headingIcon; size: 44; color: Theme.brand }
        Label { text: heading; style: "strong"; Layout.fillWidth: true }
    }
    Label { objectName: "consoleText"; Layout.fillWidth: true; size: Theme.captionSize }
}
