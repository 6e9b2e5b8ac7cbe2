import QtQuick

// Thrown from a rare answer's score; made for those rows only.
Burst { anchors.fill: parent; count: 16; reach: 230; fall: 90; seconds: 0.8 }
