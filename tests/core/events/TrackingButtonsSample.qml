import QtQuick
import Plinkary

Item {
    Button {
        objectName: "play"
        property var behaviours: ["GameEventTrackingButton"]
        property string eventId: "Button/Play_Round"
    }
    Button {
        objectName: "versus"
        property var behaviours: ["GameEventTrackingButton"]
        property string eventId: "Button/Play"
        property string data: "Versus"
    }
    Button {
        objectName: "beeps"
        property var behaviours: ["TestAudio"]
        property string eventId: "SFX/Common"
        property int countTrack: 2
    }
    // Made only when first wanted (`ChildOnUse`).
    Loader {
        objectName: "laterLoader"
        active: false
        sourceComponent: Button {
            objectName: "later"
            property var behaviours: ["GameEventTrackingButton"]
            property string eventId: "Button/Play"
        }
    }
}
