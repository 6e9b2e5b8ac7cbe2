import QtQuick

// A part of a template that comes in over the frames after the first, in the time that the frame loop leaves, so that
// a large screen shows its frame and its main action at once. Code binds nothing inside it; it sizes its content as a
// Loader does, and `filled` tells that the content is there.
Loader {
    readonly property bool filled: status === Loader.Ready

    asynchronous: true
}
