#pragma once

#include "round/judging/AnswerViewModel.h"

#include <string_view>

namespace plinkary {

class Category;

/// Normalises and judges what players type.
namespace CategoryProcessor {

/// The characters that count as an ordinary space.
inline constexpr std::u32string_view ZeroWidthSpaces = U"\u0020\u00A0\u1680\u180E\u2000\u2001\u2002\u2003\u2004\u2005"
                                                       U"\u2006\u2007\u2008\u2009\u200A\u200B\u202F\u205F\u3000\uFEFF";

/// Turns unusual spaces into ordinary ones and trims the ends. Malformed UTF-8 becomes U+FFFD.
std::string Trim(std::string_view text);
/// The form in which texts are compared: " Crème-Brûlée! " gives "creme brulee".
std::string Stripped(std::string_view text);
std::string RemoveSpecialChars(std::string_view text);
/// An asterisk for everything but spaces.
std::string GenerateHiddenWord(std::string_view word);

/// Judges one text; `AnswerJudge` judges many against the same category faster.
AnswerViewModel GetAnswer(std::string_view input, const Category& category);

} // namespace CategoryProcessor

} // namespace plinkary
