import QtQuick
import Plinkary

ScreenFrame {
    title: "Players"

    Label { text: "This week"; style: "heading" }
    RecyclingList { objectName: "list" }
}
