#pragma once

#include "core/config/BaseDataTable.h"
#include "round/categories/Category.h"
#include "round/categories/Topic.h"

#include <array>
#include <filesystem>
#include <optional>
#include <unordered_map>

namespace plinkary {

class LocalizationSystem;

/// The table of categories and topics. Results keep the table's order.
///
/// A query with `loc` keeps to its current language; null allows any. `nonUS` leaves out the categories
/// that suit only players in the United States.
class CategoryDB final : public BaseDataTable {
public:
    PV_RECORD(CategoryDB, (BaseDataTable), categories, topics, defaultCategoryIcon)

    static constexpr std::string_view Null = "Null";

    /// How many answers are common, uncommon, rare and super rare.
    using RarityCounts = std::array<int, 4>;

    /// Enabled or not, in any language; null when unknown.
    CategoryPtr GetCategoryById(const std::string& id) const;
    bool IsCategoryEnable(const std::string& categoryId, bool nonUS) const;
    std::optional<RarityCounts> GetAmountForEachRarity(const std::string& categoryId) const;

    /// Letter categories included.
    std::vector<CategoryPtr> AvailableCategory(const LocalizationSystem* loc, bool nonUS) const;
    /// Without letter categories.
    std::vector<std::string> AvailableCategoryIds(const LocalizationSystem* loc, bool nonUS = false) const;
    std::vector<std::string> AvailableCategoryIdsNonUS(const LocalizationSystem* loc) const;
    std::vector<std::string> AvailableLetterCategoryIds(const LocalizationSystem* loc, bool nonUS = false) const;
    std::vector<std::string> AvailableLetterCategoryIdsNonUS(const LocalizationSystem* loc) const;
    /// A tag matches as a substring: "sport" finds "sports".
    std::vector<CategoryPtr> GetCategoriesByTag(const LocalizationSystem* loc,
                                                const std::vector<std::string>& tags) const;
    std::vector<CategoryPtr> GetCategoriesByTag(const std::vector<std::string>& tags) const;
    std::vector<CategoryPtr> GetCategoryByTopicId(const LocalizationSystem* loc, std::string_view topicId,
                                                  bool nonUS = false) const;

    /// Random picks; null when there is nothing to pick from. `GetRandom` never gives a letter category.
    CategoryPtr GetRandom(const LocalizationSystem* loc) const;
    CategoryPtr GetLetterCategoryByLetter(const LocalizationSystem* loc, std::string_view letter, bool nonUS) const;

    /// Disabled topics included; null when unknown.
    TopicPtr GetTopic(std::string_view topicId) const;
    TopicPtr GetTopicById(std::string_view id) const { return id.empty() ? nullptr : GetTopic(id); }
    std::vector<TopicPtr> GetActivedTopic() const;

    /// Merges an update by id. Throws JsonError, having changed nothing, when the text is not a category table.
    void UpdateCategoryDBByJSon(std::string_view json);
    void OverrideCategoryDB(const CategoryDB& db);
    /// Drops the null categories, and fills in the normalised answers of the others.
    void PreprocessData();
    /// Appends a category for each tab-separated file.
    void Load(const std::vector<std::filesystem::path>& files);

    bool NestedRecord() const override { return false; }
    void OnDeleteItem(const BaseRecord& item) override;

    std::vector<CategoryPtr> categories;
    std::vector<TopicPtr> topics;
    std::string defaultCategoryIcon;

private:
    void OnDeserialized() { _categoriesCache.clear(); }
    void Merge(const CategoryPtr& update);
    void Merge(const TopicPtr& update);

    mutable std::unordered_map<std::string, CategoryPtr> _categoriesCache;
};

std::vector<std::string> IdsOf(const std::vector<CategoryPtr>& categories);

} // namespace plinkary
