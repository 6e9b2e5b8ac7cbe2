import QtQuick

// A moment at which a clip calls the code that listens with `Animator::On`.
QtObject {
    required property string name
    // The end of the clip unless set.
    property real at: -1
}
