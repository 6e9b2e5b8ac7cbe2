import QtQuick
import QtQuick.Layouts
import Plinkary.Native

// A text that wraps to its width and shrinks when that is not enough.
Item {
    id: label

    // display, title, number, heading, strong, body or caption
    property string style: "body"
    property string text
    // A localised text; shown instead of `text` when set.
    property string key
    property bool markup: false
    property bool wrap: style !== "number" && style !== "display"
    // Breaks inside a word that is wider than the label, for names, which have no spaces to wrap at.
    property bool breakWords: false
    property bool centered: (Layout.alignment & Qt.AlignHCenter) !== 0
    property bool uppercase: false
    property bool strikeout: false
    // Tighter tracking lets a long word stay whole in a narrow cell.
    property real letterSpacing: 0
    property color color: style === "caption" ? Theme.inkSoft : Theme.ink
    property int size: ({
            display: Theme.displaySize,
            title: Theme.titleSize,
            number: Theme.numberSize,
            heading: Theme.headingSize,
            caption: Theme.captionSize
        })[style] ?? Theme.bodySize
    property int weight: ({
            display: Font.Black,
            title: Font.Black,
            number: Font.Black,
            heading: Font.ExtraBold,
            strong: Font.Bold
        })[style] ?? Font.Medium
    property int horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    property int verticalAlignment: Text.AlignVCenter

    // Whether the template that holds it is complete. Until then its layouts are still settling, and many labels are
    // briefly too narrow: making a shrunken copy for each passing width cost more than the rest of a screen.
    property bool settled: false
    readonly property string widget: "Label"
    readonly property string displayText: key !== "" ? Theme.text(key) : text
    readonly property bool overflows: width > 0 && (natural.contentWidth > width + 1 || natural.contentHeight > height + 1)
    readonly property var fittedText: fitted.item
    readonly property bool cut: overflows && fittedText !== null
                                && (fittedText.truncated || fittedText.contentWidth > width + 1 || fittedText.contentHeight > height + 8)

    implicitWidth: Math.ceil(natural.implicitWidth)
    implicitHeight: Math.ceil(natural.implicitHeight)
    Layout.fillWidth: Theme.isColumn(parent)
    Accessible.role: Accessible.StaticText
    Accessible.name: markup ? Kit.plainText(displayText) : displayText
    Component.onCompleted: settled = true

    // Measures the text at full size, apart from the shrunken copy, so that shrinking never feeds back into layout.
    Text {
        id: natural

        y: label.verticalAlignment === Text.AlignTop ? 0 : (label.height - height) / (label.verticalAlignment === Text.AlignBottom ? 1 : 2)
        width: label.width
        // Shown until the copy takes over, so that a text that overflows only until the layouts' next pass is not
        // blank in a frame drawn before then.
        visible: !label.fitting
        text: label.markup ? Kit.styledText(label.displayText, label.size) : label.displayText
        textFormat: label.markup ? Text.StyledText : Text.PlainText
        color: label.color
        wrapMode: label.wrap ? (label.breakWords ? Text.Wrap : Text.WordWrap) : Text.NoWrap
        horizontalAlignment: label.horizontalAlignment
        font.family: Theme.fontFamily
        font.pixelSize: label.size
        font.weight: label.weight
        font.strikeout: label.strikeout
        font.letterSpacing: label.letterSpacing
        font.capitalization: label.uppercase ? Font.AllUppercase : Font.MixedCase
        font.hintingPreference: Font.PreferNoHinting
    }

    // Most labels fit, so the shrunken copy is made only for one that does not, and only while it is shown: a hidden
    // one may be laid out at no real width, where fitting takes many layouts for nothing. It follows `wantsFit` once
    // the layouts around the label have placed it: one that a layout is about to widen or heighten, after its text
    // grew or its width made it wrap, overflows only until then, and a copy made for that moment cost a dialog 26 M
    // instructions.
    readonly property bool wantsFit: settled && overflows && visible
    property bool fitting: false
    onWantsFitChanged: Kit.fitAfterLayout(label)

    Loader {
        id: fitted

        anchors.fill: parent
        active: label.fitting
        sourceComponent: Text {
            text: natural.text
            textFormat: natural.textFormat
            color: label.color
            wrapMode: natural.wrapMode
            horizontalAlignment: label.horizontalAlignment
            verticalAlignment: label.verticalAlignment
            font: natural.font
            fontSizeMode: Text.Fit
            minimumPixelSize: Math.min(Theme.captionSize, label.size)
            elide: Text.ElideRight
        }
    }
}
