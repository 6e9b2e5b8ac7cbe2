#pragma once

#include <QString>

#include <functional>

namespace plinkary {

/// Translates label markup to Qt's styled text. Only tags made here reach Qt, so a text cannot load or link to
/// anything. `spriteUrl` gives the address of an inline picture for its name and size.
QString ToStyledText(const QString& markup, int pixelSize,
                     const std::function<QString(const QString&, int)>& spriteUrl);

/// The markup's text alone.
QString WithoutMarkup(const QString& markup);

} // namespace plinkary
