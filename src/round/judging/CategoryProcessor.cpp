/*
 * Normalises typed text for display and for comparison, masks words, and hands judging to
 * AnswerJudge. Trim keeps the wording and only tidies spaces, while Stripped passes the text
 * through the Symbols table, lower-casing, removal of punctuation and collapsing of spaces, in
 * that order. The functions keep no state between calls apart from constant tables.
 */
#include "round/judging/CategoryProcessor.h"

#include "foundation/text/Strings.h"
#include "foundation/text/Utf.h"
#include "round/judging/AnswerJudge.h"
#include "round/judging/Symbols.h"

#include <algorithm>
#include <bitset>

namespace plinkary::CategoryProcessor {
namespace {

constexpr std::string_view specialChars = R"(,./`~!@#$%^&*'";_():|[])";

/// Printable ASCII and spaces only: then no word has white space to trim, which spares splitting into copies.
bool IsPlainAscii(std::string_view text) {
    return std::ranges::all_of(
        text, [](char character) { return character == ' ' || (character > ' ' && character < 0x7f); });
}

std::string CollapseSpaces(std::string_view text) {
    std::string collapsed;
    if (IsPlainAscii(text)) {
        collapsed.reserve(text.size());
        for (std::size_t start = 0; start < text.size();) {
            // Without a further space, find gives npos and min turns it into the end of the text,
            // so the last word is taken and the loop stops.
            const std::size_t end = std::min(text.find(' ', start), text.size());
            // Neighbouring spaces give an empty piece, which is skipped: "a  b" becomes "a b", and
            // leading or trailing spaces vanish.
            if (end > start) {
                if (!collapsed.empty()) {
                    collapsed += ' ';
                }
                collapsed.append(text.substr(start, end - start));
            }
            start = end + 1;
        }
        return collapsed;
    }
    for (const auto& part : Split(text, ' ')) {
        // Each part is trimmed too, as it may carry white space other than the ordinary space it
        // was split at.
        const std::string word = plinkary::Trim(part);
        if (!word.empty() && !collapsed.empty()) {
            collapsed += ' ';
        }
        collapsed += word;
    }
    return collapsed;
}

} // namespace

std::string Trim(std::string_view text) {
    // Most of the unusual spaces take several bytes in UTF-8, so they are compared as whole code
    // points.
    std::u32string characters = ToUtf32(text);
    std::ranges::replace_if(
        characters, [](char32_t code) { return ZeroWidthSpaces.find(code) != ZeroWidthSpaces.npos; }, U' ');
    return plinkary::Trim(ToUtf8(characters));
}

std::string Stripped(std::string_view text) {
    // Lowering comes after folding because replacements such as "AE" are capitals. Collapsing
    // comes last because the earlier steps leave gaps: "Rock & Roll" becomes "rock  roll" and then
    // "rock roll".
    return CollapseSpaces(RemoveSpecialChars(ToLower(Symbols::Instance().Fold(text))));
}

std::string RemoveSpecialChars(std::string_view text) {
    static const std::bitset<256> special = [] {
        std::bitset<256> marked;
        for (const char character : specialChars) {
            marked.set(static_cast<unsigned char>(character));
        }
        return marked;
    }();
    std::string kept(text);
    // Working byte by byte cannot damage other characters, since every byte of a multi-byte UTF-8
    // sequence is 0x80 or above and the marked ones are ASCII. The cast keeps a negative char from
    // becoming a huge index.
    std::erase_if(kept, [](char character) { return special[static_cast<unsigned char>(character)]; });
    return kept;
}

std::string GenerateHiddenWord(std::string_view word) {
    std::string mask;
    ForEachUtf16Unit(word, [&](char16_t unit) { mask += unit == u' ' ? ' ' : '*'; });
    return mask;
}

AnswerViewModel GetAnswer(std::string_view input, const Category& category) {
    return AnswerJudge(category).GetAnswer(input);
}

} // namespace plinkary::CategoryProcessor
