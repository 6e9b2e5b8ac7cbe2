import QtQuick

DialogFrame {
    id: sheet

    property bool apple: false
    property string errorKey

    titleKey: apple ? "SignIn.title_apple" : "SignIn.title_social"
    picture: "🔑"
    accent: apple ? Theme.goldSoft : Theme.skySoft
    showClose: true
    spacing: 24
    buttons: Button { objectName: "signIn"; key: "SignIn.submit" }

    Label { key: "SignIn.explanation"; color: Theme.inkSoft; centered: true }
    TextField { objectName: "signInName"; icon: "person"; placeholderKey: "SignIn.name"; characterLimit: 30 }
    TextField {
        objectName: "signInPassphrase"
        icon: "lock"
        placeholderKey: "SignIn.passphrase"
        contentType: "password"
        characterLimit: 100
    }
    Label {
        objectName: "signInError"
        visible: sheet.errorKey !== ""
        key: sheet.errorKey
        style: "caption"
        color: Theme.danger
        centered: true
    }
}
