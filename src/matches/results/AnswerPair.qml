import QtQuick
import QtQuick.Layouts

Item {
    id: pair

    Layout.fillWidth: true
    implicitHeight: 88

    AnswerPairItemView { objectName: "localAnswer"; width: pair.width / 2 - 12; height: pair.height }
    AnswerPairItemView {
        objectName: "opponentAnswer"
        x: pair.width - width
        width: pair.width / 2 - 12
        height: pair.height
        layoutDirection: Qt.RightToLeft
    }
    Rectangle { anchors.bottom: parent.bottom; width: pair.width; height: 2; color: Theme.well }
    Rectangle { anchors.horizontalCenter: parent.horizontalCenter; y: 12; width: 2; height: pair.height - 24; color: Theme.line }
    Animations {
        pose: "appear"

        Clip { name: "appear"; SlideIn { dy: 30; duration: 0.2 } }
    }
}
