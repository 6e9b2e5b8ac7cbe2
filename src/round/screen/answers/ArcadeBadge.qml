import QtQuick

// The arcade flame beside an answer's score.
AnswerBadge {
    arcade: true
}
