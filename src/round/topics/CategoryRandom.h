#pragma once

#include "round/categories/Category.h"

namespace plinkary {

class CategoryDB;
class LocalizationSystem;
class UserCategory;

/// Random picks by which the player meets every category once before any comes again.
/// With nothing to pick from they give an empty id, or null.
namespace CategoryRandom {

std::string GetRandomCategoryId(const std::vector<std::string>& ids, UserCategory& userCategory);
/// Never a letter category.
CategoryPtr GetRandomCategory(const LocalizationSystem* loc, const CategoryDB& categoryDB, UserCategory& userCategory,
                              bool nonUS);
CategoryPtr GetRandomCategoryWithLetter(const LocalizationSystem* loc, const CategoryDB& categoryDB,
                                        UserCategory& userCategory, bool nonUS);
/// The ids that `GetRandomCategory` picks from.
std::vector<std::string> GetSelectableRandomCategories(const LocalizationSystem* loc, const CategoryDB& categoryDB,
                                                       UserCategory& userCategory, bool nonUS);

} // namespace CategoryRandom

} // namespace plinkary
