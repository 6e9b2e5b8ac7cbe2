#pragma once

#include "round/judging/DamerauLevenshtein.h"

#include <array>
#include <cstdint>
#include <string>

namespace plinkary {

/// Tells whether one typed text is within a category's typing tolerance of each of many stored forms.
///
/// Nearly every form is far off, and a count of the characters it shares with the typed text proves that. Only the
/// few that remain pay for an edit distance.
class TypoMatcher {
public:
    TypoMatcher(std::string_view typed, float sensitivity);

    /// For an answer the tolerance grows with the typed text; for a synonym, with the synonym.
    bool IsAnswer(std::string_view stripped);
    bool IsSynonym(std::string_view synonym);

private:
    int AllowedEdits(std::size_t length) const;
    bool MayBeWithin(std::string_view form, int edits) const;
    bool IsWithin(std::string_view form, int edits);

    std::u16string _typed;
    float _sensitivity;
    int _answerEdits;
    /// 1 for each byte that may belong to a character of the typed text.
    std::array<std::uint8_t, 256> _isShared{};
    DamerauLevenshtein _distance;
    std::u16string _form;
};

} // namespace plinkary
