#pragma once

#include "round/categories/Category.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plinkary {

class CategoryDB;

/// The edits that the category editor makes to the database it holds. Categories are found by exact id, answers and
/// synonyms by exact text.
class EditorManagerCmd {
public:
    explicit EditorManagerCmd(CategoryDB& database) : _database(database) {}

    /// Pieces between "/", ",", ":" and ";" each match ids first, then titles. A piece that is exactly "enable(d)" or
    /// "disable(d)" keeps only those, the enabled first.
    std::vector<CategoryPtr> Filter(std::string_view keyword) const;
    std::vector<CategoryPtr> FilterWithId(std::string_view keyword) const;
    std::vector<CategoryPtr> FilterWithTiltle(std::string_view keyword) const;
    static std::vector<CategoryPtr> FilterEnable(const std::vector<CategoryPtr>& categories, bool enable);

    /// A new category, not yet in the database, when no category has this id.
    CategoryPtr GetCategory(const std::string& id) const;
    /// Replaces the first category with the same id, or appends it; removes that one instead when `remove`.
    void UpdateCategory(const CategoryPtr& category, bool remove);
    /// Whether a category other than `category` has this id, so that giving it the id would hide or overwrite it.
    bool IsIdTaken(const Category& category, std::string_view id) const;

    /// Replaces the category's first answer with the same text, or appends it.
    void ModifyAnswer(const std::string& categoryId, const Answer& answer);
    Answer* GetAnswer(const std::string& categoryId, std::string_view text) const;
    void AddSynonyms(const std::string& categoryId, std::string_view answer, const std::string& synonym);
    void DeleleSynonyms(const std::string& categoryId, std::string_view answer, std::string_view synonym);

    /// The whole database in the category JSON that the game reads.
    std::string ExportJson(bool indented = false) const;

private:
    Category* Find(const std::string& categoryId) const;

    CategoryDB& _database;
};

} // namespace plinkary
