/*
 * Judges an input by brute force and makes the misspelt inputs to try it on. The constructor turns
 * a category's answers and synonyms into UTF-16 forms; Judge normalises the input and walks these
 * forms in four passes, and AgreesWith compares the outcome with another judge's verdict.
 * WithTypos supplies text a few edits away from a real answer. The category must be preprocessed
 * first and must outlive the judge, which keeps pointers to its answers.
 */
#pragma once

#include "foundation/Random.h"
#include "foundation/text/Utf.h"
#include "round/categories/Category.h"
#include "round/judging/CategoryProcessor.h"

#include <algorithm>

namespace plinkary {

/// The judging rules with no short cuts: a full distance table for every form. The real judge is measured against it.
class PlainJudge {
public:
    using State = AnswerViewModel::State;

    explicit PlainJudge(const Category& category) : _sensitivity(category.spellcheck_sensitivity) {
        for (const Answer& answer : category.answers) {
            _answers.push_back({ToUtf16(answer.stripped), &answer});
            for (const auto& synonym : answer.synonyms) {
                // The synonym goes in as the category holds it, whereas the answer goes in by its
                // stripped form. List order is kept, because the first match wins.
                _synonyms.push_back({ToUtf16(synonym), &answer});
            }
        }
    }

    /// The matched answer's text and how it matched; `incorrect` and no text for a miss.
    std::pair<std::string, State> Judge(std::string_view input) const {
        const std::u16string typed = ToUtf16(CategoryProcessor::Stripped(CategoryProcessor::Trim(input)));
        // Each pass covers all forms before the next begins, so an exact synonym beats a corrected
        // answer, and a corrected answer beats a corrected synonym, however close the latter is.
        for (const State state : {State::correct, State::synonym, State::autoCorrect, State::autoCorrectSynonym}) {
            for (const Form& form : state == State::correct || state == State::autoCorrect ? _answers : _synonyms) {
                // Input that strips to nothing must miss; otherwise it would equal an empty form.
                if (!typed.empty() && Matches(form.text, typed, state)) {
                    return {form.answer->answer, state};
                }
            }
        }
        return {"", State::incorrect};
    }

    bool AgreesWith(const AnswerViewModel& verdict) const {
        const auto [answer, state] = Judge(verdict.original);
        // A valid verdict must agree in both text and state. An invalid one only needs a miss
        // here, because this judge knows no black list and never returns that state.
        return verdict.isValidAnswer() ? verdict.answer == answer && verdict.state == state : state == State::incorrect;
    }

private:
    struct Form {
        std::u16string text;
        const Answer* answer;
    };

    bool Matches(const std::u16string& form, const std::u16string& typed, State state) const {
        if (state == State::correct || state == State::synonym) {
            return form == typed;
        }
        // Answers are measured by what was typed, synonyms by their own length. At 0.25, typed mie
        // reaches the synonym mice, as 0.25 * 4 allows one edit, though its own three letters
        // would not.
        const std::size_t length = state == State::autoCorrect ? typed.size() : form.size();
        // Kept in float: 0.7f * 10 must reach 7, which it misses in double precision.
        return _sensitivity * static_cast<float>(length) >= static_cast<float>(Distance(form, typed));
    }

    static int Distance(const std::u16string& a, const std::u16string& b) {
        // One row per prefix of a and one column per prefix of b, both counting the empty prefix,
        // hence the + 1.
        std::vector<int> table((a.size() + 1) * (b.size() + 1));
        const auto at = [&](std::size_t i, std::size_t j) -> int& { return table[i * (b.size() + 1) + j]; };
        // Reaching or leaving an empty prefix costs one edit per unit, which fills the first
        // column and the first row.
        for (std::size_t i = 0; i <= a.size(); ++i) {
            at(i, 0) = static_cast<int>(i);
        }
        for (std::size_t j = 0; j <= b.size(); ++j) {
            at(0, j) = static_cast<int>(j);
        }
        for (std::size_t i = 1; i <= a.size(); ++i) {
            for (std::size_t j = 1; j <= b.size(); ++j) {
                const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
                at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
                // A swap of neighbours builds on the cell before both letters, so that pair is not
                // edited further. For ab and ba the last cell takes 0 + 1 = 1 instead of 2.
                if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                    at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + cost);
                }
            }
        }
        return table.back();
    }

    float _sensitivity;
    std::vector<Form> _answers;
    std::vector<Form> _synonyms;
};

/// The text after that many random slips of the finger.
inline std::string WithTypos(std::string_view text, int count) {
    constexpr std::u32string_view keys = U"abcdefghijklmnopqrstuvwxyz éж😀";
    // Edits work on whole characters, so a typo cannot cut an emoji in half.
    std::u32string typed = ToUtf32(text);
    // Stops early at one character, which keeps the text from becoming empty and leaves a
    // neighbour to swap with.
    for (; count > 0 && typed.size() > 1; --count) {
        // The bound is one below the length so that at + 1 is still a character when the swap
        // needs it.
        const std::size_t at = Random::Index(typed.size() - 1);
        switch (Random::Range(0, 4)) {
        case 0:
            typed.erase(at, 1);
            break;
        case 1:
            typed.insert(at, 1, ChooseRandomly(keys));
            break;
        case 2:
            typed[at] = ChooseRandomly(keys);
            break;
        default:
            std::swap(typed[at], typed[at + 1]);
        }
    }
    return ToUtf8(typed);
}

} // namespace plinkary
