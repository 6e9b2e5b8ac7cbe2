#pragma once

#include "foundation/Callback.h"
#include "round/categories/Category.h"

namespace plinkary {

class CategoryDB;

/// Opens the QA tools' list of categories.
struct CategoryListParameter {
    static constexpr std::string_view screenName = "CategoryListUI";

    std::shared_ptr<CategoryDB> categoryDb;
    /// The ids to offer; empty for all.
    std::vector<std::string> categories;
    /// Preselected, and reported when nothing else is chosen.
    std::string defaultCategory;
    Callback<const CategoryPtr&> onSelectCategory;
    bool enableTopicFilter = true;
    bool enableLetterFilter = true;
};

} // namespace plinkary
