/*
 * Imitates human typing slips by swapping letters for keys next to them and by losing a vowel.
 * GenerateOneTypoAnswer drives the rest: it decodes the text to whole characters, applies the
 * slips, then drops the vowel and encodes the result again. The layout's rows serve as a grid, in
 * which neighbours are found by row and column distance.
 */
#include "matches/bots/QwertyKeyBoardHandler.h"

#include "foundation/Random.h"
#include "foundation/text/Utf.h"
#include "matches/bots/RandomRange.h"

#include <algorithm>

namespace plinkary::QwertyKeyBoardHandler {
namespace {

constexpr RandomRange wrongKeysPerAnswer{2, 4};

auto RowOf(char32_t key) {
    return std::ranges::find_if(QwertyKeyBoardLayout,
                                [&](std::u32string_view row) { return row.find(key) != std::u32string_view::npos; });
}

} // namespace

bool IsValidCharacter(char32_t key) {
    return RowOf(key) != QwertyKeyBoardLayout.end();
}

// For 's', in row 1 and column 1, this collects columns 0 to 2 of all three rows and gives
// "qweadzxc".
std::u32string GetKeysAround(char32_t key) {
    if (!IsValidCharacter(key)) {
        return {};
    }
    const auto keyRow = RowOf(key);
    const auto keyColumn = static_cast<std::ptrdiff_t>(keyRow->find(key));

    std::u32string neighbours;
    for (auto row = QwertyKeyBoardLayout.begin(); row != QwertyKeyBoardLayout.end(); ++row) {
        for (auto other = row->begin(); other != row->end(); ++other) {
            // The rows differ in length, so the distance is measured on columns, not on iterators
            // of different rows.
            if (*other != key && std::abs(row - keyRow) <= 1 && std::abs(other - row->begin() - keyColumn) <= 1) {
                neighbours += *other;
            }
        }
    }
    return neighbours;
}

char32_t GetARandomKeyAround(char32_t character) {
    const std::u32string neighbours = GetKeysAround(character);
    return neighbours.empty() ? character : ChooseRandomly(neighbours);
}

bool IsVowel(char32_t character) {
    return VowelLetters.find(character) != std::u32string_view::npos;
}

std::vector<std::size_t> GetVowelIndexes(std::u32string_view text) {
    std::vector<std::size_t> indexes;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (IsVowel(text[index])) {
            indexes.push_back(index);
        }
    }
    return indexes;
}

std::string GenerateOneTypoAnswer(std::string_view text) {
    std::u32string typed = ToUtf32(text);
    // Draws 2 to 4 slips once. A later slip may hit a character that an earlier one put there.
    for (int slips = wrongKeysPerAnswer.Draw(); slips > 0 && !typed.empty(); --slips) {
        const char32_t meant = ChooseRandomly(typed);
        std::ranges::replace(typed, meant, GetARandomKeyAround(meant));
    }
    // Looked up after the slips, which may have added or removed vowels. Without any, nothing is
    // dropped.
    if (const auto vowels = GetVowelIndexes(typed); !vowels.empty()) {
        const char32_t dropped = typed[ChooseRandomly(vowels)];
        std::erase(typed, dropped);
    }
    return ToUtf8(typed);
}

} // namespace plinkary::QwertyKeyBoardHandler
