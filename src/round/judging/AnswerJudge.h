#pragma once

#include "round/judging/AnswerViewModel.h"
#include "round/judging/DamerauLevenshtein.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plinkary {

class Category;

/// Judges typed texts against one category. A miss meets every answer and synonym, so what those are compared by is
/// worked out once, and a count of the characters that a form lacks rules nearly all of them out before any edit
/// distance is paid for. The category's answers must not change while the judge is in use.
class AnswerJudge {
public:
    explicit AnswerJudge(const Category& category);

    /// Tries exact answers, exact synonyms, mistyped answers, mistyped synonyms and the black list, in that order.
    /// Within each the first hit wins, not the closest. An answer without text never matches.
    AnswerViewModel GetAnswer(std::string_view input);

private:
    using State = AnswerViewModel::State;

    /// A stored form in UTF-16, in which lengths and distances are counted and texts compared.
    struct Form {
        std::u16string text;
        /// A bit for each character it holds; some characters share one.
        std::uint64_t characters;
        const Answer* answer;
    };

    std::pair<const Answer*, State> Match(std::string_view stripped);
    /// For an answer the tolerance grows with the typed text; for a synonym, with the synonym.
    const Answer* FirstWithinTolerance(const std::vector<Form>& forms, const std::u16string& typed,
                                       std::uint64_t typedCharacters, bool bySynonym);
    int AllowedEdits(std::size_t length) const;

    const Category& _category;
    std::vector<Form> _answers;
    std::vector<Form> _synonyms;
    DamerauLevenshtein _distance;
};

} // namespace plinkary
