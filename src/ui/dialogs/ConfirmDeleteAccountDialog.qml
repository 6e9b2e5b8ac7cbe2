import QtQuick

StandardConfirmDialog {
    picture: "⚠️"
    accent: Theme.coralSoft
    acceptStyle: "danger"
}
