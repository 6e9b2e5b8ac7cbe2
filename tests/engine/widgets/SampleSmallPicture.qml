import QtQuick
import Plinkary

// A small picture that no other test shows at this size.
Item {
    Picture { objectName: "smallPicture"; source: "🦔"; size: 61 }
}
