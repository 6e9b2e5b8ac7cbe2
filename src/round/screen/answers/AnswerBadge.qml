import QtQuick

// A bonus beside an answer's score: the quick-draw bolt or the arcade flame. Few answers earn one, so a row makes
// it only when needed.
ScorePill {
    id: badge

    property bool arcade: false

    opacity: 0
    // Its row's layout places it only once it is complete, and its colour comes after: the row lets its picture be
    // made then, so that no passing size or colour makes one of its own.
    pictureSettled: false
    icon: arcade ? "" : "bolt"
    picture: arcade ? "items/flame" : ""
    size: Theme.captionSize
    color: arcade ? Theme.coralSoft : Theme.gold

    Animations { Clip { name: "appear"; PopIn { from: 0.2 } } }
}
