import QtQuick

Item {
    anchors.fill: parent

    Backdrop { id: ground; anchors.margins: -24 }

    Animations {
        start: "settle"

        // It comes to rest, so that a still screen is never drawn again for the sake of what it hides.
        Clip {
            name: "settle"
            Track { target: ground; property: "dy"; from: 24; to: 0; duration: 2 }
        }
    }
}
