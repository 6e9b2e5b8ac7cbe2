/*
 * Declares the conversions between the game's colours, JSON and UTF-8 text and their Qt
 * counterparts.
 */
#pragma once

#include "foundation/json/Json.h"
#include "foundation/math/Color.h"

#include <QColor>
#include <QString>
#include <QVariant>

#include <string_view>

namespace plinkary {

// The size is passed because a string_view need not be null-terminated.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor ToQColor(Color color);
Color ToColor(const QColor& color);

QVariant ToVariant(const Json& value);
Json ToJson(const QVariant& value);

} // namespace plinkary
