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

/// A kind, and how many starts in a row have passed since a text last used it.
struct RememberedFont {
    FontKind kind;
    int startsUnused = 0;

    bool operator==(const RememberedFont&) const = default;
};

/// The kinds of font that this install's texts used, remembered in the cache folder so that a later start can make
/// their engines before a screen needs them. A missing or damaged file only means that there is nothing to make ahead.
namespace FontMemory {

/// A kind that no start's text has used this many times in a row is forgotten.
constexpr int forgottenAfter = 5;

std::filesystem::path File();
/// What the file may hold, checked by its writer and its reader alike: a text sized in points, say, is not.
bool CanHold(const RememberedFont& font);
/// Nothing when the file is missing, damaged or of another version.
std::vector<RememberedFont> Read(const std::filesystem::path& file);
/// Leaves out what the file may not hold.
std::string Encode(const std::vector<RememberedFont>& fonts);
/// On a worker, so that no frame waits for the disk; the engine's end waits for it. A failure is logged and only
/// costs the next start its head start.
void WriteAside(const std::filesystem::path& file, const std::vector<RememberedFont>& fonts);

} // namespace FontMemory

} // namespace plinkary
