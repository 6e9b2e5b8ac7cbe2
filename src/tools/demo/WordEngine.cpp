/*
 * Runs a round by judging each input against the current category, recording the result and
 * telling the listeners in turn. `_answers` is the round's whole state: duplicates, completion and
 * score are all worked out from it. Input does nothing until a round has set the category, and a
 * new round clears the record. Listeners are called directly from these loops, so they must not
 * add another listener during a call, as that could invalidate the iteration.
 */
#include "tools/demo/WordEngine.h"

#include "foundation/Log.h"
#include "round/categories/CategoryDB.h"
#include "round/judging/CategoryProcessor.h"

#include <algorithm>

namespace plinkary {

bool WordEngine::OnNewRound(const LocalizationSystem* loc, const std::string& categoryId) {
    CategoryPtr category;
    // Without a database the category stays null and takes the same failure path as an unknown id.
    // The round in progress is then left untouched.
    if (_categoryDb) {
        category = categoryId.empty() ? _categoryDb->GetRandom(loc) : _categoryDb->GetCategoryById(categoryId);
    }
    if (!category) {
        Log::Error("The word engine has no category {}", categoryId.empty() ? "to pick" : categoryId);
        return false;
    }
    OnNewRound(std::move(category));
    return true;
}

void WordEngine::OnNewRound(CategoryPtr category) {
    _answers.clear();
    _category = std::move(category);
    for (WordEngineListener* const listener : _listeners) {
        listener->OnNewRound(*_category);
    }
}

bool WordEngine::IsRecorded(const AnswerViewModel& answer) const {
    // Compares the stripped forms, so two inputs written differently are duplicates when they
    // strip to the same text.
    return std::ranges::any_of(_answers,
                               [&answer](const AnswerViewModel& known) { return known.stripped == answer.stripped; });
}

void WordEngine::OnUserInput(std::string_view input) {
    if (!_category) {
        return;
    }
    const AnswerViewModel answer = CategoryProcessor::GetAnswer(input, *_category);
    if (IsRecorded(answer)) {
        for (WordEngineListener* const listener : _listeners) {
            listener->OnDuplicatedAnswer(answer);
        }
        return;
    }
    // Recorded before anyone is told, so a listener that asks for the score or the answers already
    // finds this one.
    _answers.push_back(answer);
    const bool valid = answer.isValidAnswer();
    for (WordEngineListener* const listener : _listeners) {
        if (valid) {
            listener->OnRightAnswer(answer);
        } else {
            listener->OnWrongAnswer(answer);
        }
    }
    const auto found = std::ranges::count_if(_answers, &AnswerViewModel::isValidAnswer);
    // Testing `valid` keeps a wrong input after the last find from announcing the end again. With
    // three answers in the category, the third valid input makes 3 equal 3. A sensitivity of 0 or
    // less turns the announcement off.
    if (valid && _category->spellcheck_sensitivity > 0 && found == std::ssize(_category->answers)) {
        for (WordEngineListener* const listener : _listeners) {
            listener->OnNoMoreAnswer();
        }
    }
}

void WordEngine::OnExtraAnswer() {
    if (!_category) {
        return;
    }
    for (const Answer& answer : _category->answers) {
        if (std::ranges::none_of(
                _answers, [&answer](const AnswerViewModel& known) { return known.stripped == answer.stripped; })) {
            // Goes through the normal input path, so listeners hear it like a typed answer. One
            // call enters one answer at most, and none once all are recorded.
            OnUserInput(answer.answer);
            return;
        }
    }
}

int WordEngine::Score() const {
    int score = 0;
    for (const AnswerViewModel& answer : _answers) {
        // Adds the rarity of every recorded input, whatever its verdict; an empty round gives 0.
        score += answer.rarity;
    }
    return score;
}

void WordEngine::OnEndRound() {
    const int score = Score();
    for (WordEngineListener* const listener : _listeners) {
        listener->OnEndRound(score);
    }
}

} // namespace plinkary
