#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plinkary {

/// These remove Unicode white space.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
/// Removes any of the given ASCII characters from both ends.
std::string Trim(std::string_view text, std::string_view characters);
/// Empty, or white space only.
bool IsBlank(std::string_view text);

enum class SplitOptions { KeepEmpty, RemoveEmpty };

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options = SplitOptions::KeepEmpty);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::KeepEmpty);
/// Splits at each of the given ASCII characters.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  SplitOptions options = SplitOptions::KeepEmpty);
std::string Join(std::string_view separator, const std::vector<std::string>& parts);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
bool ContainsNoCase(std::string_view text, std::string_view part);
/// An exact search, despite the name.
bool ContainsAnyCase(std::string_view haystack, char32_t needle);
bool OptimizeStringEqual(std::string_view self, std::string_view other);

/// Case mapping goes character by character and is the same in every language, so lengths do not change.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// Lower-cases the first character.
std::string CamelCase(std::string_view text);
/// Upper-cases the first character.
std::string Capitalize(std::string_view text);
bool EqualsNoCase(std::string_view str1, std::string_view str2);

/// Dictionary order ("é" beside "e", "a" before "B"): negative, zero or positive.
int CompareCollated(std::string_view a, std::string_view b);
/// Decomposes the text and drops the combining marks: "Crème" gives "Creme".
std::string RemoveDiacritics(std::string_view text);

bool IsWhiteSpace(char32_t code);
bool IsLetter(char32_t code);
bool IsDigit(char32_t code);
bool IsLetterOrDigit(char32_t code);
bool IsPunctuation(char32_t code);

} // namespace plinkary
