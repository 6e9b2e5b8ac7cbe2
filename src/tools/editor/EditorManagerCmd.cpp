/*
 * Searches and edits the categories of a database that it only refers to, so the database must
 * outlive it. Lookups walk the list from the front and take the first match, stepping over null
 * entries. Answer and synonym edits go through Find and GetAnswer, which return pointers into the
 * live data, so changes need no writing back. An unknown category id makes those edits do nothing
 * but log.
 */
#include "tools/editor/EditorManagerCmd.h"

#include "foundation/Log.h"
#include "foundation/json/Serializer.h"
#include "foundation/text/Strings.h"
#include "round/categories/CategoryDB.h"

#include <algorithm>

namespace plinkary {
namespace {

// Case-insensitive substring search: "FRU" finds the id "fruit1". An empty keyword returns the
// list untouched, null entries included, while a search skips them. `field` is a plain function
// pointer, so the lambdas given to it cannot capture.
std::vector<CategoryPtr> WhereContains(const std::vector<CategoryPtr>& categories, std::string_view keyword,
                                       std::string (*field)(const Category&)) {
    if (keyword.empty()) {
        return categories;
    }
    const std::string wanted = ToLower(keyword);
    std::vector<CategoryPtr> found;
    for (const CategoryPtr& category : categories) {
        if (category && Contains(ToLower(field(*category)), wanted)) {
            found.push_back(category);
        }
    }
    return found;
}

// Compares pointers, so two categories with equal ids still count as different.
bool Holds(const std::vector<CategoryPtr>& list, const CategoryPtr& category) {
    return std::ranges::find(list, category) != list.end();
}

} // namespace

std::vector<CategoryPtr> EditorManagerCmd::Filter(std::string_view keyword) const {
    if (keyword.empty()) {
        return _database.categories;
    }
    const std::vector<std::string> pieces = SplitAny(keyword, "/,:;");
    std::vector<CategoryPtr> result;
    for (const std::string& piece : pieces) {
        const std::string text = Trim(piece);
        for (const CategoryPtr& category : FilterWithId(text)) {
            result.push_back(category);
        }
        for (const CategoryPtr& category : FilterWithTiltle(text)) {
            // FilterWithId and FilterWithTiltle walk the same list, so a category whose id and
            // title both contain the piece would be added a second time without this check.
            if (!Holds(result, category)) {
                result.push_back(category);
            }
        }
    }
    const auto has = [&pieces](std::string_view a, std::string_view b) {
        return std::ranges::any_of(pieces, [&](const std::string& piece) { return piece == a || piece == b; });
    };
    const bool enabled = has("enable", "enabled");
    const bool disabled = has("disable", "disabled");
    if (!enabled && !disabled) {
        return result;
    }
    // With both words given, matches A off, B on, C off come out as B, A, C; with one word, only
    // that group remains.
    std::vector<CategoryPtr> filtered = enabled ? FilterEnable(result, true) : std::vector<CategoryPtr>();
    if (disabled) {
        std::ranges::copy(FilterEnable(result, false), std::back_inserter(filtered));
    }
    return filtered;
}

std::vector<CategoryPtr> EditorManagerCmd::FilterWithId(std::string_view keyword) const {
    return WhereContains(_database.categories, keyword, [](const Category& category) { return category.id; });
}

std::vector<CategoryPtr> EditorManagerCmd::FilterWithTiltle(std::string_view keyword) const {
    return WhereContains(_database.categories, keyword, [](const Category& category) { return category.PublicName(); });
}

std::vector<CategoryPtr> EditorManagerCmd::FilterEnable(const std::vector<CategoryPtr>& categories, bool enable) {
    std::vector<CategoryPtr> found;
    std::ranges::copy_if(categories, std::back_inserter(found),
                         [enable](const CategoryPtr& category) { return category && category->enable == enable; });
    return found;
}

// A found category is the database's own object, so edits to it take effect at once. The blank one
// returned otherwise does not carry the id asked for, and is lost unless it is passed to
// UpdateCategory.
CategoryPtr EditorManagerCmd::GetCategory(const std::string& id) const {
    for (const CategoryPtr& category : _database.categories) {
        if (category && category->id == id) {
            return category;
        }
    }
    return std::make_shared<Category>();
}

// `category` must not be null, as its id is read for the comparison. A replacement takes over the
// old position in the list, and removing an id that is not there does nothing.
void EditorManagerCmd::UpdateCategory(const CategoryPtr& category, bool remove) {
    auto& categories = _database.categories;
    const auto found = std::ranges::find_if(
        categories, [&category](const CategoryPtr& entry) { return entry && entry->id == category->id; });
    if (found == categories.end()) {
        if (!remove) {
            categories.push_back(category);
        }
    } else if (remove) {
        categories.erase(found);
    } else {
        *found = category;
    }
}

// Compares addresses as well as ids, so a category that keeps its own id does not clash with
// itself.
bool EditorManagerCmd::IsIdTaken(const Category& category, std::string_view id) const {
    return std::ranges::any_of(_database.categories, [&](const CategoryPtr& entry) {
        return entry && entry.get() != &category && entry->id == id;
    });
}

Category* EditorManagerCmd::Find(const std::string& categoryId) const {
    for (const CategoryPtr& category : _database.categories) {
        if (category && category->id == categoryId) {
            return category.get();
        }
    }
    Log::Info("not exist category");
    return nullptr;
}

// The whole answer is replaced, its rarity and synonyms included. Appending may move the list's
// storage, so a pointer taken earlier from GetAnswer must not be used afterwards.
void EditorManagerCmd::ModifyAnswer(const std::string& categoryId, const Answer& answer) {
    Category* const category = Find(categoryId);
    if (!category) {
        return;
    }
    const auto found = std::ranges::find_if(category->answers,
                                            [&answer](const Answer& entry) { return entry.answer == answer.answer; });
    if (found == category->answers.end()) {
        category->answers.push_back(answer);
    } else {
        *found = answer;
    }
}

Answer* EditorManagerCmd::GetAnswer(const std::string& categoryId, std::string_view text) const {
    Category* const category = Find(categoryId);
    if (!category) {
        return nullptr;
    }
    const auto found =
        std::ranges::find_if(category->answers, [text](const Answer& entry) { return entry.answer == text; });
    return found == category->answers.end() ? nullptr : &*found;
}

// The match is exact, so "Apple" and "apple" can both be stored; the text is kept as given,
// without the normalising that AnswerItem::AddSynonym does.
void EditorManagerCmd::AddSynonyms(const std::string& categoryId, std::string_view answer, const std::string& synonym) {
    Answer* const found = GetAnswer(categoryId, answer);
    if (!found) {
        return;
    }
    if (std::ranges::find(found->synonyms, synonym) != found->synonyms.end()) {
        Log::Info("this synonym is exist int category");
        return;
    }
    found->synonyms.push_back(synonym);
}

void EditorManagerCmd::DeleleSynonyms(const std::string& categoryId, std::string_view answer,
                                      std::string_view synonym) {
    Answer* const found = GetAnswer(categoryId, answer);
    if (!found) {
        return;
    }
    const auto entry = std::ranges::find(found->synonyms, synonym);
    if (entry == found->synonyms.end()) {
        Log::Info("not exist synonym: {}", synonym);
        return;
    }
    found->synonyms.erase(entry);
}

std::string EditorManagerCmd::ExportJson(bool indented) const {
    return Serialize(_database, {.indented = indented});
}

} // namespace plinkary
