/*
 * Builds and extends the chain of categories that a time trial plays through, drawing at random
 * from those not played lately. NewRound must come before NextCategory, because it stores the
 * database and the game data that later draws use. Played ids go to the player's category list for
 * the time-trial mode, and both methods read that list before they draw.
 */
#include "progression/timetrial/TimeTrialModel.h"

#include "core/player/UserCategory.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "foundation/Random.h"
#include "round/categories/CategoryDB.h"

#include <algorithm>

namespace plinkary {

namespace {

/// A pool this small would repeat the same few categories, so the whole list is drawn from instead.
constexpr std::size_t smallestPool = 4;

std::vector<std::string> Without(std::vector<std::string> ids, const std::vector<std::string>& played) {
    std::erase_if(ids, [&](const std::string& id) { return std::ranges::find(played, id) != played.end(); });
    return ids;
}

} // namespace

std::vector<std::string> TimeTrialModel::RecentlyPlayed() const {
    return _gameData->GetProfileData<UserCategory>()->GetLastListPlayedCategory(UserCategory::GameMode::TimeTrial);
}

void TimeTrialModel::RecordPlayed(const std::string& id) const {
    _gameData->GetProfileData<UserCategory>()->AddCategoryToPlayedList(id, UserCategory::GameMode::TimeTrial);
}

void TimeTrialModel::NewRound(const LocalizationSystem* loc, std::shared_ptr<CategoryDB> database, CategoryPtr category,
                              GameData& gameData) {
    _gameData = &gameData;
    _categoryDb = std::move(database);
    categories.clear();
    currentIdx = 0;
    AddCategory(category);

    const bool nonUS = gameData.GetProfileData<UserProfile>()->profile->IsNonUS();
    const std::vector<std::string> available =
        nonUS ? _categoryDb->AvailableCategoryIdsNonUS(loc) : _categoryDb->AvailableCategoryIds(loc);
    std::vector<std::string> pool = Without(available, RecentlyPlayed());
    // With 20 available and 17 of them played, 3 are left, so all 20 are used; a pool of 5 would
    // be kept.
    if (pool.size() <= smallestPool) {
        pool = available;
    }
    // A drawn id leaves the pool, so a pool of 6 gives at most 6 entries instead of 20.
    for (int drawn = 0; drawn < preparedAhead && !pool.empty(); ++drawn) {
        const std::size_t pick = Random::Index(pool.size());
        AddCategory(_categoryDb->GetCategoryById(pool[pick]));
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    if (category) {
        RecordPlayed(category->id);
    }
}

TimeTrialCategoryModel* TimeTrialModel::NextCategory(const LocalizationSystem* loc) {
    const std::vector<std::string> available = _categoryDb->AvailableCategoryIds(loc);
    std::vector<std::string> pool = Without(available, RecentlyPlayed());
    // When everything available was played lately, repeats are allowed and the run goes on.
    if (pool.empty()) {
        pool = available;
    }
    if (!pool.empty()) {
        const std::string& id = pool[Random::Index(pool.size())];
        RecordPlayed(id);
        AddCategory(_categoryDb->GetCategoryById(id));
    }
    // True only if nothing was added and the current entry was already the last.
    if (currentIdx + 1 >= std::ssize(categories)) {
        return nullptr;
    }
    ++currentIdx;
    return &CurrentCategory();
}

void TimeTrialModel::AddCategory(CategoryPtr category) {
    if (category) {
        // The size before the push becomes the index, so the first entry gets 0. The push can move
        // the vector's entries, which ends earlier references from CurrentCategory().
        categories.push_back({.category = std::move(category), .index = static_cast<int>(categories.size())});
    }
}

} // namespace plinkary
