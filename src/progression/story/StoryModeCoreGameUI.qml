import QtQuick
import QtQuick.Layouts

// A story level has no clock: the top bar shows the answers found against those that the level asks for.
RoundFrame {
    property var behaviours: []

    showTimer: false
    status: [
        ProgressBar {
            objectName: "answerProgressFill"
            Layout.fillWidth: true
            implicitHeight: 56
            color: Theme.brandDeep
            fillColor: Theme.mint
        },
        Pill { objectName: "answerProgress"; icon: "check"; size: 42; color: Theme.brandDeep }
    ]
}
