import QtQuick
import QtQuick.Layouts
import Plinkary

DialogFrame {
    id: dialog

    property string iconHeaderName

    picture: iconHeaderName === "fb" ? "icons/people" : ""
    // Not a key: start-up reports failures here before any texts are loaded.
    buttons: Button { id: ok; objectName: "ok"; text: "OK" }

    RowLayout {
        spacing: 36

        IconTile { id: icon; objectName: "icon"; icon: "info" }
        Label { id: message; objectName: "message"; Layout.fillWidth: true; centered: !icon.visible }
    }

    UnfoldingClips { frame: dialog; texts: [message]; icons: [icon]; buttons: [ok] }
}
