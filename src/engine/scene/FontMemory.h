#pragma once

#include <QFont>
#include <QString>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace plinkary {

/// What tells Qt's font engines apart, as far as the game's texts vary: family, pixel size, weight, italic, hinting.
/// Texts that agree in these share one engine.
using FontKind = std::tuple<QString, int, int, bool, int>;

FontKind KindOf(const QFont& font);
/// A font that finds the engine of the texts of that kind.
QFont FontOf(const FontKind& kind);

/// The kinds of font that this install's texts used, remembered in the cache folder so that a later start can make
/// their engines before a screen needs them. A missing or damaged file only means that there is nothing to make ahead.
namespace FontMemory {

std::filesystem::path File();
/// Nothing when the file is missing, damaged or of another version.
std::vector<FontKind> Read(const std::filesystem::path& file);
std::string Encode(const std::vector<FontKind>& kinds);
/// On a worker, so that no frame waits for the disk; the engine's end waits for it. A failure is logged and only
/// costs the next start its head start.
void WriteAside(const std::filesystem::path& file, const std::vector<FontKind>& kinds);

} // namespace FontMemory

} // namespace plinkary
