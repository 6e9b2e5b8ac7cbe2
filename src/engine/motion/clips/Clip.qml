import QtQuick

// One state of an animator: tracks and cues on a timeline, in seconds.
QtObject {
    default property list<QtObject> parts
    required property string name
    // Matched without regard to case.
    property string trigger: name
    // A bool that plays this clip when it becomes true, or with a leading "!", false.
    property string when
    // The least length; the clip always lasts until its last track and cue.
    property real duration: 0
    property bool loop: false
    // The clip that follows.
    property string next
}
