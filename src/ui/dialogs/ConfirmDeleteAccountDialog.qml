import QtQuick
import Plinkary

StandardConfirmDialog {
    picture: "⚠️"
    accent: Theme.coralSoft
    acceptStyle: "danger"
}
