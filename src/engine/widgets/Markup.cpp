/*
 * Converts UTF-8 to QString and back around each operation.
 */
#include "engine/widgets/Markup.h"

#include "engine/kit/native/StyledText.h"

namespace plinkary {

std::string Markup::Escape(std::string_view text) {
    // The ampersand must go first, or the one in a fresh "&lt;" would be escaped again.
    return QString::fromUtf8(text).replace('&', "&amp;").replace('<', "&lt;").toStdString();
}

std::string Markup::ToPlainText(std::string_view markup) {
    return WithoutMarkup(QString::fromUtf8(markup)).toStdString();
}

} // namespace plinkary
