#pragma once

#include "foundation/json/Record.h"

#include <string>

namespace plinkary {

struct Answer;

/// A judged answer: what the round scores and shows, and what the match stores and sends.
struct AnswerViewModel {
    PV_RECORD(AnswerViewModel, (), answer, stripped, rarity, state, score, original)

    enum class State { incorrect, correct, autoCorrect, synonym, autoCorrectSynonym, blacklist };

    AnswerViewModel() = default;
    AnswerViewModel(const Answer& matched, State verdict, std::string_view input);

    bool isValidAnswer() const { return state != State::incorrect && state != State::blacklist; }
    int getScore() const { return isValidAnswer() ? score : 0; }

    bool operator==(const AnswerViewModel&) const = default;

    /// The text to show: the matched answer, the mask of an offensive input, or else the input.
    std::string answer;
    /// The normalised form, by which duplicates are found.
    std::string stripped;
    int rarity = 0;
    State state = State::incorrect;
    /// Set by the round's score handlers.
    int score = 0;
    /// The text exactly as it was handed to the judge.
    std::string original;
};
PV_ENUM(AnswerViewModel::State, incorrect, correct, autoCorrect, synonym, autoCorrectSynonym, blacklist)

} // namespace plinkary
