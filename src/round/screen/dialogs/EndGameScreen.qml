import QtQuick

DialogFrame {
    picture: "items/trophy_gold"
    accent: Theme.goldSoft
    buttons: Button { objectName: "ok"; key: "Common.ok" }

    Label { objectName: "outcome"; style: "heading"; centered: true }
}
