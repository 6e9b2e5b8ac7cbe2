#include "round/judging/CategoryProcessor.h"

#include "foundation/text/Strings.h"
#include "foundation/text/Utf.h"
#include "round/judging/AnswerJudge.h"
#include "round/judging/Symbols.h"

#include <algorithm>

namespace plinkary::CategoryProcessor {
namespace {

constexpr std::string_view specialChars = R"(,./`~!@#$%^&*'";_():|[])";

std::string CollapseSpaces(std::string_view text) {
    std::string collapsed;
    for (const auto& part : Split(text, ' ')) {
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
    std::u32string characters = ToUtf32(text);
    std::ranges::replace_if(
        characters, [](char32_t code) { return ZeroWidthSpaces.find(code) != ZeroWidthSpaces.npos; }, U' ');
    return plinkary::Trim(ToUtf8(characters));
}

std::string Stripped(std::string_view text) {
    return CollapseSpaces(RemoveSpecialChars(ToLower(Symbols::Instance().Fold(text))));
}

std::string RemoveSpecialChars(std::string_view text) {
    std::string kept(text);
    std::erase_if(kept, [](char character) { return specialChars.find(character) != specialChars.npos; });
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
