import QtQuick
import Plinkary

ScreenFrame {
    showBack: false
    bottomInset: 196

    Label { objectName: "tabName"; style: "title"; centered: true }
}
