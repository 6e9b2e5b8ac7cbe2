import QtQuick

// How an entry of the opponent selection comes and goes.
Animations {
    pose: "Show"

    Clip { name: "Show"; SlideIn { dy: 80 } }
    Clip { name: "ShowFinish"; SlideIn { duration: 0 } }
    Clip { name: "Hide"; SlideOut { dy: 60 } }
}
