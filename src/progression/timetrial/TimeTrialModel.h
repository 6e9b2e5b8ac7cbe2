#pragma once

#include "round/categories/Category.h"
#include "round/judging/AnswerViewModel.h"

#include <memory>
#include <vector>

namespace plinkary {

class CategoryDB;
class GameData;
class LocalizationSystem;

/// How a category of the chain ended.
enum class FinishCategory { None, TimeOut, Correct, NoMoreAnswer, PowerUp };

/// One category of a time trial's chain.
struct TimeTrialCategoryModel {
    const std::string& Id() const { return category->id; }

    CategoryPtr category;
    /// Its place in the chain, from 0.
    int index = 0;
    FinishCategory finish = FinishCategory::None;
    /// The answer that finished it.
    AnswerViewModel answer;
};

/// The chain of categories of one time trial, prepared ahead of the player.
class TimeTrialModel {
public:
    static constexpr int preparedAhead = 20;

    /// Starts with `category`, followed by up to 20 drawn from those not played lately.
    void NewRound(const LocalizationSystem* loc, std::shared_ptr<CategoryDB> database, CategoryPtr category,
                  GameData& gameData);
    /// Draws one more onto the end and moves on. Null when the chain has run out, which ends the run.
    TimeTrialCategoryModel* NextCategory(const LocalizationSystem* loc);
    /// A missing category is left out.
    void AddCategory(CategoryPtr category);

    TimeTrialCategoryModel& CurrentCategory() { return categories.at(static_cast<std::size_t>(currentIdx)); }
    const TimeTrialCategoryModel& CurrentCategory() const {
        return categories.at(static_cast<std::size_t>(currentIdx));
    }

    std::vector<TimeTrialCategoryModel> categories;
    int currentIdx = 0;

private:
    std::vector<std::string> RecentlyPlayed() const;
    void RecordPlayed(const std::string& id) const;

    std::shared_ptr<CategoryDB> _categoryDb;
    GameData* _gameData = nullptr;
};

} // namespace plinkary
