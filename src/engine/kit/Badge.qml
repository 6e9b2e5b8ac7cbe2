import QtQuick

// A count, or a plain dot when it has no text, that calls for attention.
Pill {
    size: displayText !== "" ? Theme.captionSize : 18
    color: Theme.danger
}
