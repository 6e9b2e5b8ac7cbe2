/*
 * Loads two word lists and masks the black-listed words of a text. The lists are read on
 * construction and again on each Initialize, and CheckBadWords looks them up word by word.
 */
#include "round/judging/BadWords.h"

#include "engine/Engine.h"
#include "engine/storage/Folders.h"
#include "foundation/collections/Lists.h"
#include "foundation/files/Files.h"
#include "foundation/text/Strings.h"
#include "foundation/text/Utf.h"

namespace plinkary {
namespace {

std::vector<std::string> ReadWords(std::string_view path) {
    std::vector<std::string> words;
    // A file that cannot be read becomes an empty text, which yields no words instead of an error.
    for (const auto& line : Split(Files::TryRead(Folders::ReadOnlyData() / path).value_or(""), '\n')) {
        if (!IsBlank(line)) {
            words.push_back(ToLower(Trim(line)));
        }
    }
    return words;
}

} // namespace

BadWords& BadWords::Instance() {
    return ProcessWide<BadWords>();
}

std::string BadWords::GenerateHiddenWord(std::string_view word) {
    // One asterisk for each UTF-16 unit, not each byte, so a character outside the basic plane
    // gives two.
    return std::string(static_cast<std::size_t>(Utf16Length(word)), '*');
}

void BadWords::Initialize() {
    // Assignment replaces the old list, so loading again never piles up duplicates.
    blackList = ReadWords("WordList/Database/Tsv/blacklist.tsv");
    whiteList = ReadWords("WordList/Database/Tsv/whiteList.tsv");
}

BadWords::Result BadWords::CheckBadWords(std::string_view text) const {
    bool isBad = false;
    auto words = Split(text, ' ');
    for (auto& word : words) {
        // The white list wins when a word is in both lists.
        if (Contains(blackList, word) && !Contains(whiteList, word)) {
            word = GenerateHiddenWord(word);
            isBad = true;
        }
    }
    // Only a text with a masked word is joined again and trimmed. Any other comes back exactly as
    // given, spaces included.
    return {isBad, isBad ? Trim(Join(" ", words)) : std::string(text)};
}

} // namespace plinkary
