pragma Singleton
import QtQuick
import QtQuick.Layouts
import Plinkary.Native

// The colours, type and measures of every screen. Lengths are units of a canvas 1080 wide.
QtObject {
    readonly property color paper: "#FBF7F0"
    readonly property color card: "#FFFFFF"
    readonly property color line: "#E9E2D6"
    readonly property color well: "#F0EADF"
    readonly property color ink: "#1F2147"
    readonly property color inkSoft: "#5E6185"
    readonly property color scrim: "#B31F2147"

    // Brand, success and danger carry white text and read as text on paper; the rest carry ink.
    readonly property color brand: "#4B3FD9"
    readonly property color success: "#1B7F4B"
    readonly property color danger: "#CE2F48"
    readonly property color gold: "#FFC145"
    readonly property color sky: "#00B1F0"
    readonly property color coral: "#F58B6E"
    readonly property color mint: "#76C391"

    readonly property color brandDeep: "#2E2596"
    readonly property color brandSoft: "#EAE8FD"
    readonly property color goldSoft: "#FFF2D4"
    readonly property color skySoft: "#DDF4FD"
    readonly property color coralSoft: "#FFEBE5"
    readonly property color mintSoft: "#E2F4E8"

    readonly property string fontFamily: "Inter"
    readonly property int displaySize: 120
    readonly property int titleSize: 76
    readonly property int numberSize: 64
    readonly property int headingSize: 52
    readonly property int bodySize: 44
    readonly property int captionSize: 36

    readonly property int margin: 48
    readonly property int gap: 28
    readonly property int smallGap: 14
    readonly property int radius: 44
    readonly property int smallRadius: 28
    readonly property int touch: 120
    readonly property int lip: 10
    readonly property int menuHeader: 486
    // Where the menu frame's companions sit within its head, below the safe area.
    readonly property int menuBankRollTop: 208
    readonly property int menuBonusTop: 348
    readonly property int menuBonusWidth: 490
    // The band in which the menu's header titles a tab screen.
    readonly property int menuTitle: 150

    readonly property int quick: 110
    readonly property int calm: 240

    readonly property real safeTop: Kit.safeTop
    readonly property real safeBottom: Kit.safeBottom
    readonly property real keyboardHeight: Kit.keyboardHeight

    // White or ink, whichever reads better on the given fill.
    function textOn(fill) {
        const luminance = 0.2126 * fill.r ** 2.2 + 0.7152 * fill.g ** 2.2 + 0.0722 * fill.b ** 2.2
        return luminance < 0.22 && fill.a > 0.5 ? card : ink
    }

    // The darker lip under a raised surface.
    function lipOf(fill) {
        return Qt.colorEqual(fill, card) ? line : Qt.darker(fill, fill.hslLightness > 0.85 ? 1.1 : 1.3)
    }

    // Controls stretch across a column or a grid, and keep their own width in a row.
    function isColumn(item) {
        return item instanceof ColumnLayout || (item instanceof GridLayout && item.columns > 0)
    }

    function faded(fill, alpha) {
        return Qt.rgba(fill.r, fill.g, fill.b, alpha)
    }

    // The localised text of a key, for bindings: it follows a change of language.
    function text(key) {
        return Kit.textRevision >= 0 ? Kit.translate(key) : ""
    }
}
