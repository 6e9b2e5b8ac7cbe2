import QtQuick
import QtQuick.Layouts

// A box to type in: one line, or several with `multiline`.
Rectangle {
    id: field

    property string text
    property string placeholder
    property string placeholderKey
    property string icon
    // text, answer (no suggestions from the keyboard), number, email or password
    property string contentType: "text"
    property bool multiline: false
    property bool interactable: true
    // 0 for no limit.
    property int characterLimit: 0
    property int size: 48
    property int horizontalAlignment: Text.AlignLeft

    readonly property string widget: "TextField"
    readonly property bool focused: line.activeFocus || lines.activeFocus
    // Set by holdKeys() until the field is interactable.
    property bool holdingKeys: false

    signal edited
    signal submitted

    function takeFocus() {
        (multiline ? lines : line).forceActiveFocus()
    }
    function releaseFocus() {
        holdingKeys = false
        focus = false
        line.focus = false
        lines.focus = false
    }
    // Keys typed before the field takes input wait in it rather than go nowhere; it takes over once interactable.
    function holdKeys() {
        if (interactable)
            return
        holdingKeys = true
        forceActiveFocus()
    }
    function moveCaretToEnd() {
        line.cursorPosition = line.length
        lines.cursorPosition = lines.length
    }
    function accept(typed) {
        if (typed === text)
            return
        text = typed
        edited()
    }

    implicitWidth: 600
    implicitHeight: multiline ? 360 : 140
    radius: 36
    color: interactable ? Theme.card : Theme.well
    border.color: focused ? Theme.brand : Theme.line
    border.width: focused ? 6 : 4
    Layout.fillWidth: true
    Accessible.role: Accessible.EditableText
    Accessible.name: hint.displayText

    onVisibleChanged: {
        if (!visible)
            releaseFocus()
    }
    onInteractableChanged: {
        if (interactable)
            holdingKeys = false
    }
    Keys.onPressed: event => {
        const submitting = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
        event.accepted = holdingKeys && !multiline && (submitting || event.key === Qt.Key_Backspace || event.text >= " ")
        if (!event.accepted)
            return
        if (submitting) {
            submitted()
            return
        }
        const typed = event.key === Qt.Key_Backspace ? text.slice(0, -1) : text + event.text
        accept(characterLimit > 0 ? typed.slice(0, characterLimit) : typed)
    }

    MouseArea {
        anchors.fill: parent
        onPressed: field.takeFocus()
    }

    Icon {
        x: 36
        anchors.verticalCenter: parent.verticalCenter
        name: field.icon
        size: 52
        color: Theme.inkSoft
    }

    Label {
        id: hint

        anchors.fill: line
        visible: field.text === "" && line.preeditText === ""
        text: field.placeholder
        key: field.placeholderKey
        size: field.size
        color: Theme.inkSoft
        wrap: field.multiline
        horizontalAlignment: field.horizontalAlignment
        verticalAlignment: field.multiline ? Text.AlignTop : Text.AlignVCenter
    }

    TextInput {
        id: line

        anchors.fill: parent
        anchors.margins: field.multiline ? 32 : 8
        anchors.leftMargin: field.icon !== "" ? 108 : 40
        anchors.rightMargin: 40
        visible: !field.multiline
        enabled: field.interactable
        clip: true
        text: field.multiline ? "" : field.text
        color: Theme.ink
        selectionColor: Theme.brand
        font.family: Theme.fontFamily
        font.pixelSize: field.size
        font.weight: Font.Bold
        horizontalAlignment: field.horizontalAlignment
        verticalAlignment: Text.AlignVCenter
        maximumLength: field.characterLimit > 0 ? field.characterLimit : 32767
        echoMode: field.contentType === "password" ? TextInput.Password : TextInput.Normal
        inputMethodHints: field.contentType === "answer" ? Qt.ImhNoPredictiveText
                          : field.contentType === "number" ? Qt.ImhFormattedNumbersOnly
                          : field.contentType === "email" ? Qt.ImhEmailCharactersOnly
                          : Qt.ImhNone
        cursorDelegate: Rectangle { width: 5; visible: line.activeFocus; color: Theme.brand }

        onTextEdited: field.accept(text)
        onAccepted: field.submitted()
    }

    Flickable {
        id: page

        anchors.fill: line
        visible: field.multiline
        clip: true
        contentHeight: lines.height
        boundsBehavior: Flickable.StopAtBounds

        TextEdit {
            id: lines

            width: page.width
            height: Math.max(implicitHeight, page.height)
            enabled: field.interactable
            text: field.multiline ? field.text : ""
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: Theme.ink
            selectionColor: Theme.brand
            // In one piece: an edit lays its text out at each change of its font, and the family alone, at the
            // default size, made a font engine that nothing kept, again for each new field.
            font: Qt.font({ family: Theme.fontFamily, pixelSize: field.size })

            onTextChanged: {
                if (field.characterLimit > 0 && length > field.characterLimit)
                    remove(field.characterLimit, length)
                else if (field.multiline)
                    field.accept(text)
            }
            onCursorRectangleChanged: page.contentY = Math.max(cursorRectangle.bottom - page.height, Math.min(page.contentY, cursorRectangle.top))
        }
    }
}
