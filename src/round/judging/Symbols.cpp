/*
 * Replaces characters by way of a table from code point to replacement text. A table is filled
 * from the built-in list, from lines or from a file, and each of these clears it first, so tables
 * never mix. Fold then looks up every character of a text once.
 */
#include "round/judging/Symbols.h"

#include "foundation/files/Files.h"
#include "foundation/text/Strings.h"
#include "foundation/text/Utf.h"

namespace plinkary {
namespace {

// Stored synonyms were normalised with this table, oddities ("ð" to "o", "ß" to one "S") included.
constexpr std::pair<std::string_view, std::string_view> hardCodeSymbols[] = {
    {"-", " "},          {"ÀÁÂÃÄÅĀĂĄ", "A"},   {"Æ", "AE"},
    {"ƁƂƄ", "B"},        {"ÇĆĈĊČƇ", "C"},      {"ÐĎĐƉƊƋ", "D"},
    {"ÈÉÊËĒĔĖĘĚƎ", "E"}, {"Ƒ", "F"},           {"ĜĞĠĢƓ", "G"},
    {"ĤĦ", "H"},         {"ÌÍÎÏĨĪĬĮİƖƗ", "I"}, {"Ĳ", "IJ"},
    {"Ĵ", "J"},          {"ĶƘ", "K"},          {"ĹĻĽĿŁ", "L"},
    {"ÑŃŅŇƝ", "N"},      {"Ŋ", "NG"},          {"ÒÓÔÕÖØŌŎŐƆƟƠ", "O"},
    {"Œ", "OE"},         {"Ƥ", "P"},           {"ŔŖŘ", "R"},
    {"ŚŜŞŠß", "S"},      {"ŢŤŦ", "T"},         {"Þ", "TH"},
    {"ÙÚÛÜŨŪŬŮŰŲ", "U"}, {"Ŵ", "W"},           {"ÝŶŸ", "Y"},
    {"ŹŻŽ", "Z"},        {"àáâãäåāăą", "a"},   {"æ", "ae"},
    {"ƀƃƅ", "b"},        {"çćĉċčƈ", "c"},      {"ďđƌƍ", "d"},
    {"èéêëēĕėęě", "e"},  {"ĝğġģ", "g"},        {"ĥħ", "h"},
    {"ìíîïĩīĭįı", "i"},  {"ĳ", "ij"},          {"ĵ", "j"},
    {"ķĸ", "k"},         {"ĺļľŀł", "l"},       {"ñńņňŉ", "n"},
    {"ŋ", "ng"},         {"òóôõöøðōŏő", "o"},  {"œ", "oe"},
    {"ŕŗř", "r"},        {"śŝşšſ", "s"},       {"þ", "th"},
    {"ùúûüũūŭůűų", "u"}, {"ţťŧ", "t"},         {"ŵ", "w"},
    {"ýÿŷ", "y"},        {"źżž", "z"},
};

} // namespace

const Symbols& Symbols::Instance() {
    // Built on first use and handed out as const, so loading another table takes a separate object
    // and cannot change how judging folds.
    static const Symbols instance;
    return instance;
}

// One pass from left to right: a replacement is appended as it stands and not folded again.
// "Æon-Flux" gives "AEon Flux".
std::string Symbols::Fold(std::string_view text) const {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        // Most answers are mostly ASCII, whose characters need no decoding and are their own encoding.
        if (const auto byte = static_cast<unsigned char>(text[position]); byte < 0x80) {
            ++position;
            // ASCII characters need the lookup too, since the built-in table turns "-" into a
            // space.
            const auto replacement = _symbols.find(byte);
            if (replacement == _symbols.end()) {
                folded += static_cast<char>(byte);
            } else {
                folded += replacement->second;
            }
            continue;
        }
        // Moves the position past the whole character, which is what lets the loop advance here.
        const char32_t code = NextCodePoint(text, position);
        const auto replacement = _symbols.find(code);
        folded += replacement == _symbols.end() ? ToUtf8(code) : replacement->second;
    }
    return folded;
}

void Symbols::Initialize() {
    // Otherwise entries of a table loaded earlier would survive beside the built-in ones.
    _symbols.clear();
    for (const auto& [characters, replacement] : hardCodeSymbols) {
        Add(characters, replacement);
    }
}

void Symbols::LoadFromStrings(const std::vector<std::string>& lines) {
    _symbols.clear();
    for (const auto& line : lines) {
        // A line without a tab is skipped, and fields after the second are ignored. "ÀÁ", a tab
        // and "A" map both letters to "A".
        if (const auto fields = Split(line, '\t'); fields.size() > 1) {
            Add(fields[0], fields[1]);
        }
    }
}

void Symbols::LoadFromFile(const std::filesystem::path& path) {
    // A file that exists but is empty still replaces the table, leaving it with no entries, so
    // that Fold changes nothing.
    if (const auto text = Files::TryRead(path)) {
        // Splitting at either character copes with both kinds of line ending; an empty piece
        // between the two has no tab and is skipped.
        LoadFromStrings(SplitAny(*text, "\r\n"));
    }
}

void Symbols::Add(std::string_view characters, std::string_view replacement) {
    for (const char32_t code : ToUtf32(characters)) {
        // A character given twice keeps its last replacement.
        _symbols[code] = replacement;
    }
}

} // namespace plinkary
