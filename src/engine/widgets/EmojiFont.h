#pragma once

class QByteArray;

namespace plinkary::EmojiFont {

/// The family that emoji are drawn in.
inline constexpr char Family[] = "Noto Color Emoji";

/// Maps the colour font's file and hands Qt its bytes, without a copy, so that the game decides when the mapping goes:
/// never, while the process lives. Once per process, after the application is made and before anything is drawn.
/// Where the file is not found, Qt finds the font itself, as it would without this.
void Install();

/// The font's "head" table, which holds the checksum of the whole file, read from the mapping without making a font
/// engine; empty when Qt opened the font itself.
QByteArray HeadTable();

/// Each drawing of a new emoji leaves about 50 KB of the 11 MB file resident in the process, pages that a later match
/// seldom reads again. They are clean, so dropping them is safe even while another thread reads the font: it only reads
/// them from the file again.
void LetPagesGo();

} // namespace plinkary::EmojiFont
