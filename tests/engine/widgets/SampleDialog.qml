import QtQuick
import QtQuick.Layouts
import Plinkary

DialogFrame {
    title: "Time's up!"
    picture: "⏰"
    showClose: true
    buttons: [
        Button { objectName: "accept"; style: "gold"; text: "Continuer à jouer encore un petit peu"; price: "50" },
        Button { style: "quiet"; text: "No thanks" }
    ]

    Label { objectName: "message"; text: "Get 15 more seconds and keep your streak going."; centered: true }
    Label { objectName: "score"; style: "display"; text: "128"; color: Theme.brand; centered: true }
}
