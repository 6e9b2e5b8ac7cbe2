#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// The slips of a finger on a keyboard, for bots that should look human. Only lower-case letters are keys.
namespace plinkary::QwertyKeyBoardHandler {

inline constexpr std::array<std::u32string_view, 3> QwertyKeyBoardLayout{U"qwertyuiop", U"asdfghjkl", U"zxcvbnm"};
inline constexpr std::u32string_view VowelLetters = U"aeiouy";

bool IsValidCharacter(char32_t key);
/// Row by row from the top, with the rows aligned at their left ends. Empty for anything but a key.
std::u32string GetKeysAround(char32_t key);
/// The character itself when it is no key.
char32_t GetARandomKeyAround(char32_t character);
bool IsVowel(char32_t character);
std::vector<std::size_t> GetVowelIndexes(std::u32string_view text);

/// Hits the wrong key for a few of the text's characters and drops one of its vowels, wherever they occur.
std::string GenerateOneTypoAnswer(std::string_view text);

} // namespace plinkary::QwertyKeyBoardHandler
