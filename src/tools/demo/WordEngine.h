#pragma once

#include "round/categories/Category.h"
#include "round/judging/AnswerViewModel.h"

#include <memory>
#include <vector>

namespace plinkary {

class CategoryDB;
class LocalizationSystem;

/// Hears what the word engine makes of each input.
class WordEngineListener {
public:
    virtual ~WordEngineListener() = default;

    virtual void OnNewRound(const Category& category) = 0;
    virtual void OnRightAnswer(const AnswerViewModel& answer) = 0;
    virtual void OnWrongAnswer(const AnswerViewModel& answer) = 0;
    virtual void OnNoMoreAnswer() = 0;
    virtual void OnDuplicatedAnswer(const AnswerViewModel& answer) = 0;
    virtual void OnEndRound(int score) = 0;
};

/// One round of one player against the answer check: no clock, no game modes and no points beyond the rarities.
/// Wrong inputs are kept too, so typing one again is a duplicate.
class WordEngine {
public:
    /// The listener must outlive the engine or be removed first; they are called in the order they were added.
    void AddListener(WordEngineListener& listener) { _listeners.push_back(&listener); }
    void Initialize(std::shared_ptr<const CategoryDB> categoryDb) { _categoryDb = std::move(categoryDb); }

    /// A random category of the current language when `categoryId` is empty. False, starting nothing, when there
    /// is no such category.
    bool Start(const LocalizationSystem* loc, const std::string& categoryId) { return OnNewRound(loc, categoryId); }
    bool OnNewRound(const LocalizationSystem* loc, const std::string& categoryId);
    void OnNewRound(CategoryPtr category);

    /// Judges the input as it is; the caller trims it.
    void OnUserInput(std::string_view input);
    /// Enters the first answer of the category that has not been found.
    void OnExtraAnswer();
    void OnEndRound();

    const CategoryPtr& GetCategory() const { return _category; }
    const std::vector<AnswerViewModel>& GetAnswers() const { return _answers; }
    int Score() const;

private:
    bool IsRecorded(const AnswerViewModel& answer) const;

    std::vector<WordEngineListener*> _listeners;
    std::shared_ptr<const CategoryDB> _categoryDb;
    CategoryPtr _category;
    std::vector<AnswerViewModel> _answers;
};

} // namespace plinkary
