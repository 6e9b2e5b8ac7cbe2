/*
 * Rewrites label markup, either into the tags of Qt's styled text or into bare text. Both public
 * functions go through `Rewrite`, which walks the matches of one tag pattern and passes the text
 * between them to one callback and the tags to another. Whatever the pattern does not recognize
 * counts as text.
 */
#include "engine/kit/native/StyledText.h"

#include <QColor>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace plinkary {

namespace {

// A match captures one of the groups simple, close, color, size or sprite, and `ToStyledText`
// branches on which.
const QRegularExpression& TagPattern() {
    static const QRegularExpression pattern(R"re(<(?:(?<simple>/?[biu]|br)|/(?<close>color|size))re"
                                            R"re(|color="?(?<color>#?\w+)"?|size=(?<size>\d+)(?<percent>%?))re"
                                            R"re(|sprite name="?(?<sprite>[^"<>]+)"?)>)re");
    return pattern;
}

QString Unescaped(QString text) {
    // The ampersand goes last, so that "&amp;lt;" ends as the literal "&lt;" and not as "<".
    return text.replace("&lt;", "<").replace("&amp;", "&");
}

/// Markup puts alpha last and Qt puts it first.
QString ColorName(const QString& written) {
    const bool hasAlpha = written.startsWith('#') && written.size() == 9;
    // "#11223380" becomes "#80112233".
    const QColor color(hasAlpha ? '#' + written.right(2) + written.mid(1, 6) : written);
    return color.isValid() ? color.name(QColor::HexArgb) : QString();
}

/// Styled text knows seven relative sizes, which is what lets a label still shrink as a whole.
int NearestFontSize(double ratio) {
    static constexpr std::array ratios{0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4};
    const auto nearest = std::ranges::min_element(ratios, {}, [ratio](double r) { return std::abs(r - ratio); });
    // Sizes count from 1, with 3 as normal: a ratio of 1.4 is nearest to 1.5 and gives 5.
    return static_cast<int>(nearest - ratios.begin()) + 1;
}

QString Rewrite(const QString& markup, const std::function<QString(const QString&)>& onText,
                const std::function<QString(const QRegularExpressionMatch&)>& onTag) {
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : TagPattern().globalMatch(markup)) {
        // Tags are matched before unescaping, so an escaped "<" never starts a tag.
        result += onText(Unescaped(markup.mid(done, tag.capturedStart() - done))) + onTag(tag);
        done = tag.capturedEnd();
    }
    return result + onText(Unescaped(markup.mid(done)));
}

} // namespace

QString ToStyledText(const QString& markup, int pixelSize,
                     const std::function<QString(const QString&, int)>& spriteUrl) {
    // Escaping comes first, or the inserted breaks would be escaped too.
    const auto onText = [](const QString& text) { return text.toHtmlEscaped().replace('\n', "<br>"); };
    return Rewrite(markup, onText, [&](const QRegularExpressionMatch& tag) -> QString {
        if (tag.hasCaptured(u"simple")) {
            return tag.captured();
        }
        if (tag.hasCaptured(u"close")) {
            return "</font>";
        }
        if (tag.hasCaptured(u"color")) {
            const QString color = ColorName(tag.captured("color"));
            // An unreadable color still opens a font tag, at normal size, so that the closing tag
            // has its partner.
            return color.isEmpty() ? QString(R"(<font size="3">)") : R"(<font color=")" + color + R"(">)";
        }
        if (tag.hasCaptured(u"size")) {
            // A plain size is in pixels, relative to the label's: 30 in a label of 20 gives 1.5,
            // as does 150%.
            const int whole = tag.captured("percent").isEmpty() ? std::max(pixelSize, 1) : 100;
            return QString(R"(<font size="%1">)").arg(NearestFontSize(tag.captured("size").toDouble() / whole));
        }
        return QString(R"(<img width="%1" height="%1" align="middle" src=")").arg(pixelSize) +
               spriteUrl(tag.captured("sprite"), pixelSize) + R"(">)";
    });
}

QString WithoutMarkup(const QString& markup) {
    // A break becomes a newline; other tags, sprites included, vanish.
    return Rewrite(markup, std::identity(),
                   [](const QRegularExpressionMatch& tag) { return QString(tag.captured() == "<br>" ? "\n" : ""); });
}

} // namespace plinkary
