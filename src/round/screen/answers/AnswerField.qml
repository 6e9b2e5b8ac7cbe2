import QtQuick
import QtQuick.Layouts

// The text field of a round with its confirm button.
RowLayout {
    id: bar

    property bool open: false

    spacing: 20

    TextField {
        objectName: "answerInput"
        interactable: bar.open
        placeholderKey: "Round.answer_placeholder"
        contentType: "answer"
        characterLimit: 120
        size: 54
    }
    IconButton {
        objectName: "submit"
        implicitWidth: 156
        implicitHeight: 140
        interactable: bar.open
        style: "primary"
        icon: "arrow-up"
        Accessible.name: Theme.text("coregame.submit")
    }
}
