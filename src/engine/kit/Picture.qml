import QtQuick
import Plinkary.Native

// An emoji, a file of assets/images named without its extension, or a picture registered at run time.
Item {
    id: picture

    property string source
    property real size: Theme.touch
    // Multiplies the picture's colours; white leaves them alone.
    property color color: "white"
    property bool grey: false
    // The share that is drawn: horizontal (from the left), vertical (from the bottom) or radial (clockwise).
    property real fill: 1
    property string fillMethod: "horizontal"
    property bool round: false
    property real radius: round ? Math.min(width, height) / 2 : 0
    // Covers the whole item instead of fitting inside it.
    property bool crop: radius > 0
    // Drawn on the loader thread whatever its size, for a part that shows only once its screen's entrance has begun: a
    // small picture's first drawing costs as much as a large one's.
    property bool aside: false

    // A template whose layout settles after its bindings have run holds this false until it is complete, so that no
    // passing size or colour makes and draws a picture of its own.
    property bool settled: true
    readonly property string widget: "Picture"

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.fill: parent
        // A large picture is drawn on Qt's loader thread, so that no frame waits for it, and so is one set aside or a small
        // one that is not at hand (drawn before, or kept): drawing an emoji takes milliseconds. One at hand comes with its
        // frame.
        function isLarge() {
            return picture.aside || width * height * Kit.pixelScale * Kit.pixelScale >= 128 * 128
        }
        readonly property bool drawnLater: picture.settled && (isLarge() || picture.source !== ""
            && (width < 1 || height < 1 || !Kit.pictureAtHand(picture.source, width, height, picture.crop)))

        asynchronous: drawnLater
        opacity: picture.color.a
        // Only once `asynchronous` has followed the size: a picture that is given its size late hears of it here first,
        // and Qt would draw the new source at once, on this thread.
        source: picture.settled && (asynchronous || !isLarge()) && asynchronous === drawnLater && picture.visible && picture.source !== "" && width >= 1 && height >= 1 ? Kit.pictureUrl(
            picture.source, width, height, Kit.pixelScale, picture.color, picture.grey, picture.fill, picture.fillMethod,
            picture.radius, picture.crop, Kit.pictureRevision) : ""
    }
}
