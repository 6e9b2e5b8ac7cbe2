import QtQuick

DialogFrame {
    picture: "📝"
    buttons: [
        Button { objectName: "ok"; key: "Common.ok" },
        Button { objectName: "cancel"; style: "soft"; key: "Common.cancel" }
    ]

    Label { objectName: "content"; centered: true }
}
