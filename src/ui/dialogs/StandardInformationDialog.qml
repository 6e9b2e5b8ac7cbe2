import QtQuick
import QtQuick.Layouts

DialogFrame {
    id: dialog

    property string iconHeaderName
    // Set when the record has no title, message or icon: the card says so and can be closed.
    property bool blank: false

    picture: iconHeaderName === "fb" ? "icons/people" : ""
    showClose: blank && !ok.visible
    // Start-up reports failures here before any texts are loaded: then the caption is the plain "OK".
    buttons: Button {
        id: ok

        readonly property string localised: Theme.text("Common.ok")

        objectName: "ok"
        text: localised !== "" && localised !== "Common.ok" ? localised : "OK"
    }

    RowLayout {
        visible: !dialog.blank
        spacing: 36

        IconTile { id: icon; objectName: "icon"; icon: "info" }
        Label { id: message; objectName: "message"; Layout.fillWidth: true; centered: !icon.visible }
    }
    EmptyState {
        objectName: "blankNotice"
        Layout.fillWidth: true
        visible: dialog.blank
        picture: "icons/info"
        titleKey: "Dialog.information_blank_title"
        key: "Dialog.information_blank_body"
    }

    UnfoldingClips { frame: dialog; texts: [message]; icons: [icon]; buttons: [ok] }
}
