import QtQuick
import Plinkary

// A large picture that learns its size only once it is made, as one that fills a laid-out parent does.
Item {
    Picture { objectName: "latePicture"; anchors.fill: parent; source: "scenes/sunburst" }
}
