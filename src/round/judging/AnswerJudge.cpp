/*
 * Matches a typed text against one category in passes, from exact to tolerant, and falls back to
 * the black list. The constructor turns each usable answer and synonym into UTF-16 with a
 * character mask; GetAnswer strips the input, Match runs the passes, and FirstWithinTolerance uses
 * the masks to avoid costly distance calculations. The forms point into the category, which must
 * outlive the judge.
 */
#include "round/judging/AnswerJudge.h"

#include "foundation/text/Utf.h"
#include "round/categories/Category.h"
#include "round/judging/BlackListFilter.h"
#include "round/judging/CategoryProcessor.h"

#include <algorithm>
#include <bit>

namespace plinkary {
namespace {

// Characters 64 apart share a bit, as 'a' (97) and '!' (33) do at bit 33. Sharing can hide a
// difference but never invent one, so the filter rejects no text within tolerance.
std::uint64_t CharactersOf(std::u16string_view text) {
    std::uint64_t characters = 0;
    for (const char16_t unit : text) {
        characters |= std::uint64_t{1} << (unit % 64);
    }
    return characters;
}

} // namespace

AnswerJudge::AnswerJudge(const Category& category) : _category(category) {
    for (const Answer& answer : category.answers) {
        // Also skips the synonyms of an answer without text.
        if (answer.answer.empty()) {
            continue;
        }
        std::u16string stripped = ToUtf16(answer.stripped);
        const std::uint64_t characters = CharactersOf(stripped);
        _answers.push_back({std::move(stripped), characters, &answer});
        for (const std::string& synonym : answer.synonyms) {
            std::u16string text = ToUtf16(synonym);
            const std::uint64_t synonymCharacters = CharactersOf(text);
            _synonyms.push_back({std::move(text), synonymCharacters, &answer});
        }
    }
}

AnswerViewModel AnswerJudge::GetAnswer(std::string_view input) {
    const std::string trimmed = CategoryProcessor::Trim(input);
    const std::string stripped = CategoryProcessor::Stripped(trimmed);
    if (!stripped.empty()) {
        if (const auto [answer, state] = Match(stripped); answer) {
            return {*answer, state, input};
        }
    }
    if (BlackListFilter::Get().IsBlackList(stripped)) {
        return {
            {.answer = CategoryProcessor::GenerateHiddenWord(stripped), .stripped = stripped}, State::blacklist, input};
    }
    return {{.answer = trimmed, .stripped = stripped}, State::incorrect, input};
}

// Both exact passes come before the tolerant ones, so a correctly typed answer is not taken by a
// similar one earlier in the list. A miss is a null answer, and its state then means nothing.
std::pair<const Answer*, AnswerJudge::State> AnswerJudge::Match(std::string_view stripped) {
    const std::u16string typed = ToUtf16(stripped);
    const std::uint64_t typedCharacters = CharactersOf(typed);
    const auto isTyped = [&](const Form& form) { return form.characters == typedCharacters && form.text == typed; };
    if (const auto form = std::ranges::find_if(_answers, isTyped); form != _answers.end()) {
        return {form->answer, State::correct};
    }
    if (const auto form = std::ranges::find_if(_synonyms, isTyped); form != _synonyms.end()) {
        return {form->answer, State::synonym};
    }
    if (const Answer* answer = FirstWithinTolerance(_answers, typed, typedCharacters, false)) {
        return {answer, State::autoCorrect};
    }
    return {FirstWithinTolerance(_synonyms, typed, typedCharacters, true), State::autoCorrectSynonym};
}

// With one edit allowed, "cut" passes for "cat": each lacks one character of the other, yet one
// substitution covers both, so the two counts are tested separately.
const Answer* AnswerJudge::FirstWithinTolerance(const std::vector<Form>& forms, const std::u16string& typed,
                                                std::uint64_t typedCharacters, bool bySynonym) {
    const int typedEdits = AllowedEdits(typed.size());
    for (const Form& form : forms) {
        const int edits = bySynonym ? AllowedEdits(form.text.size()) : typedEdits;
        // Each character that one text holds and the other lacks costs an edit, and so does each unit of difference
        // in length.
        if (std::abs(std::ssize(form.text) - std::ssize(typed)) <= edits &&
            std::popcount(form.characters & ~typedCharacters) <= edits &&
            std::popcount(typedCharacters & ~form.characters) <= edits &&
            _distance.BoundedDistance(form.text, typed, edits) <= edits) {
            return form.answer;
        }
    }
    return nullptr;
}

// Rounds down: a sensitivity of 0.25 gives 1 edit for 7 units and 2 for 8. The cap keeps the
// conversion within int.
int AnswerJudge::AllowedEdits(std::size_t length) const {
    // Single precision, so that every device gives the same verdict at the edge of the tolerance.
    const float edits = _category.spellcheck_sensitivity * static_cast<float>(length);
    return edits > 0 ? static_cast<int>(std::min(edits, 1e9f)) : 0;
}

} // namespace plinkary
