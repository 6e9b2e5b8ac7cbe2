import QtQuick
import Plinkary

Toggle {
    style: "check"
    implicitHeight: 100
}
