#include "round/topics/CategoryRandom.h"

#include "core/player/UserCategory.h"
#include "foundation/Random.h"
#include "foundation/collections/Lists.h"
#include "round/categories/CategoryDB.h"

namespace plinkary::CategoryRandom {
namespace {

std::vector<std::string> CreateSelectables(UserCategory& userCategory, const std::vector<std::string>& ids) {
    const auto played = userCategory.GetLastListPlayedCategory(UserCategory::GameMode::Vorn, ids);
    std::vector<std::string> fresh = ids;
    std::erase_if(fresh, [&](const std::string& id) { return Contains(played, id); });
    return fresh.empty() ? ids : fresh;
}

} // namespace

std::string GetRandomCategoryId(const std::vector<std::string>& ids, UserCategory& userCategory) {
    return ids.empty() ? "" : ChooseRandomly(CreateSelectables(userCategory, ids));
}

CategoryPtr GetRandomCategory(const LocalizationSystem* loc, const CategoryDB& categoryDB, UserCategory& userCategory,
                              bool nonUS) {
    return categoryDB.GetCategoryById(GetRandomCategoryId(categoryDB.AvailableCategoryIds(loc, nonUS), userCategory));
}

CategoryPtr GetRandomCategoryWithLetter(const LocalizationSystem* loc, const CategoryDB& categoryDB,
                                        UserCategory& userCategory, bool nonUS) {
    const auto ids = categoryDB.AvailableLetterCategoryIds(loc, nonUS);
    return categoryDB.GetCategoryById(GetRandomCategoryId(ids, userCategory));
}

std::vector<std::string> GetSelectableRandomCategories(const LocalizationSystem* loc, const CategoryDB& categoryDB,
                                                       UserCategory& userCategory, bool nonUS) {
    return CreateSelectables(userCategory, categoryDB.AvailableCategoryIds(loc, nonUS));
}

} // namespace plinkary::CategoryRandom
