#include "round/judging/CategoryProcessor.h"

#include "foundation/text/Strings.h"
#include "foundation/text/Utf.h"
#include "round/categories/Category.h"
#include "round/judging/BlackListFilter.h"
#include "round/judging/Symbols.h"
#include "round/judging/TypoMatcher.h"

#include <algorithm>

namespace plinkary::CategoryProcessor {
namespace {

using State = AnswerViewModel::State;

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

/// An answer without text never matches.
template <class Test>
const Answer* FirstAnswer(const Category& category, Test matches) {
    for (const Answer& answer : category.answers) {
        if (matches(answer) && !answer.answer.empty()) {
            return &answer;
        }
    }
    return nullptr;
}

std::pair<const Answer*, State> Match(std::string_view typed, const Category& category) {
    if (const auto* answer = FirstAnswer(category, [&](const Answer& each) { return each.stripped == typed; })) {
        return {answer, State::correct};
    }
    const auto hasSynonym = [&](const Answer& each) {
        return std::ranges::any_of(each.synonyms, [&](std::string_view synonym) { return synonym == typed; });
    };
    if (const auto* answer = FirstAnswer(category, hasSynonym)) {
        return {answer, State::synonym};
    }

    TypoMatcher typo(typed, category.spellcheck_sensitivity);
    if (const auto* answer = FirstAnswer(category, [&](const Answer& each) { return typo.IsAnswer(each.stripped); })) {
        return {answer, State::autoCorrect};
    }
    const auto hasMistypedSynonym = [&](const Answer& each) {
        return std::ranges::any_of(each.synonyms, [&](std::string_view synonym) { return typo.IsSynonym(synonym); });
    };
    return {FirstAnswer(category, hasMistypedSynonym), State::autoCorrectSynonym};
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
    const std::string trimmed = Trim(input);
    const std::string stripped = Stripped(trimmed);
    if (!stripped.empty()) {
        if (const auto [answer, state] = Match(stripped, category); answer) {
            return {*answer, state, input};
        }
    }
    if (BlackListFilter::Get().IsBlackList(stripped)) {
        return {{.answer = GenerateHiddenWord(stripped), .stripped = stripped}, State::blacklist, input};
    }
    return {{.answer = trimmed, .stripped = stripped}, State::incorrect, input};
}

} // namespace plinkary::CategoryProcessor
