#pragma once

#include "foundation/json/Record.h"
#include "foundation/text/EnumNames.h"
#include "round/categories/Category.h"

#include <string>
#include <vector>

namespace plinkary {

enum class CategorySortType { ID, Name, Size };
PV_ENUM(CategorySortType, ID, Name, Size)

/// One value of a filter: a tag, letter or topic. The empty value stands for the categories that have none.
struct FilterInfo {
    std::string value;
    bool Enable = true;
    /// How many offered categories carry it. Worked out afresh, never stored.
    int Total = 0;
};

/// How the category list tool sorts and filters, kept between starts. The search text is not kept.
struct CategorySortInfo {
    static constexpr std::string_view SaveKey = "WordListVerify_SortInfo";

    bool IsAscending = true;
    CategorySortType SortType = CategorySortType::ID;
    std::string Keyword;
    std::vector<FilterInfo> TagInfos;
    std::vector<FilterInfo> LetterInfos;
    std::vector<FilterInfo> TopicInfos;

    /// Reads the stored form over this one; a damaged one is ignored.
    void Load();
    void Save() const;
    std::string ToJson() const;
    void FromJson(std::string_view text);

    /// Recounts each list for these categories: gone values leave, new ones arrive enabled, and the empty entry
    /// always stays first.
    void BuildFilterLists(const std::vector<CategoryPtr>& categories);

    bool IsCategoryMatch(const Category& category, bool enableLetterFilter, bool enableTopicFilter) const;
    void Sort(std::vector<CategoryPtr>& categories) const;
    /// "ID: A->Z\nTags: 3/5".
    std::string Summary() const;
};

} // namespace plinkary
