import QtQuick
import Plinkary

ScreenFrame {
    Button { objectName: "button"; text: "Press" }
}
