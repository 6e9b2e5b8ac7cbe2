/*
 * Holds the sort and filter choices of the category list, keeps them as JSON in the preferences
 * and applies them to categories. Tags, letters and topics share one path for storing, reading and
 * counting, driven by the filterLists table. BuildFilterLists has to run after Load and before
 * IsCategoryMatch, because matching looks for the empty entry at the front of a list and only the
 * build puts it there. Sorting and matching leave the choices unchanged, so they can run in either
 * order.
 */
#include "tools/qa/categorylist/CategorySortInfo.h"

#include "core/debug/DebugMode.h"
#include "engine/storage/Preferences.h"
#include "foundation/Log.h"
#include "foundation/json/Json.h"
#include "foundation/text/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace plinkary {
namespace {

// One row ties a filter's list to its JSON keys and to the category's raw text and split values,
// through member pointers, so the loops below need no branch for each filter.
struct FilterList {
    std::vector<FilterInfo> CategorySortInfo::* list;
    const char* storedKey;
    const char* valueKey;
    std::string Category::* text;
    std::vector<std::string> (Category::*values)() const;
    /// The tags' empty entry is put at the front, the others' at the end; sorting puts all first.
    bool emptyAtFront;
};

// The quoted names are the stored format: if one changes, choices saved under the old name are no
// longer found.
constexpr FilterList filterLists[] = {
    {&CategorySortInfo::TagInfos, "_tagInfos", "Tag", &Category::tags, &Category::GetTags, true},
    {&CategorySortInfo::LetterInfos, "_letterInfos", "Letter", &Category::potentialLetters,
     &Category::GetPotentialLetters, false},
    {&CategorySortInfo::TopicInfos, "_topicInfos", "Topic", &Category::potentialTopics, &Category::GetPotentialTopics,
     false},
};

// Recounts in place, so a value that is still in use keeps its Enable choice. With the list "",
// "food" (off) and "old", and three categories tagged "food", "music" and nothing, the result is
// "" 1, "food" 1 (still off) and "music" 1 (on), while "old" is gone.
void Build(std::vector<FilterInfo>& infos, const std::vector<CategoryPtr>& categories, const FilterList& kind) {
    auto empty = std::ranges::find(infos, std::string(), &FilterInfo::value);
    if (empty == infos.end()) {
        empty = infos.insert(kind.emptyAtFront ? infos.begin() : infos.end(), FilterInfo{});
    }
    for (FilterInfo& info : infos) {
        info.Total = 0;
    }
    for (const CategoryPtr& category : categories) {
        if (!category) {
            continue;
        }
        const std::vector<std::string> values = ((*category).*kind.values)();
        // Decided by the raw text, as in Matches, so the empty entry counts the categories it
        // governs. The entry is looked up again here because push_back below can invalidate
        // earlier iterators.
        if (((*category).*kind.text).empty()) {
            ++std::ranges::find(infos, std::string(), &FilterInfo::value)->Total;
        }
        for (const std::string& value : values) {
            const auto found = std::ranges::find(infos, value, &FilterInfo::value);
            if (found != infos.end()) {
                ++found->Total;
            } else {
                infos.push_back({.value = value, .Enable = true, .Total = 1});
            }
        }
    }
    // A dropped value loses its Enable choice too, so it comes back enabled if a later build meets
    // it again. The empty entry stays even at 0.
    std::erase_if(infos, [](const FilterInfo& info) { return info.Total == 0 && !info.value.empty(); });
    std::ranges::stable_sort(infos, [](const FilterInfo& a, const FilterInfo& b) {
        if (a.value.empty() != b.value.empty()) {
            return a.value.empty();
        }
        return CompareCollated(a.value, b.value) < 0;
    });
}

/// A category with values needs one enabled value that its text holds; one without needs the empty entry.
bool Matches(const std::vector<FilterInfo>& infos, const std::string& text) {
    // Reads only the front entry, which is why the build sorts the empty one there. Before any
    // build an empty list rejects such a category.
    if (text.empty()) {
        return !infos.empty() && infos.front().value.empty() && infos.front().Enable;
    }
    return std::ranges::any_of(infos, [&](const FilterInfo& info) {
        return !info.value.empty() && info.Enable && Contains(text, info.value);
    });
}

} // namespace

void CategorySortInfo::Load() {
    const std::string text = Preferences::Get().GetString(SaveKey);
    if (!text.empty()) {
        FromJson(text);
    }
}

void CategorySortInfo::Save() const {
    Preferences::Get().SetString(SaveKey, ToJson());
    Preferences::Get().Save();
}

std::string CategorySortInfo::ToJson() const {
    Json json = Json::object();
    json["IsAscending"] = IsAscending;
    json["SortType"] = static_cast<int>(SortType);
    for (const FilterList& kind : filterLists) {
        Json list = Json::array();
        for (const FilterInfo& info : this->*kind.list) {
            list.push_back({{kind.valueKey, info.value}, {"Enable", info.Enable}});
        }
        json[kind.storedKey] = std::move(list);
    }
    return json.dump();
}

// Fields are read one by one, and a missing one keeps its current value. Total stays 0 for the
// entries read here until the next BuildFilterLists.
void CategorySortInfo::FromJson(std::string_view text) {
    const std::optional<Json> json = TryParseJson(text);
    if (!json || !json->is_object()) {
        Log::Warning("The category list's stored sort is unreadable");
        return;
    }
    IsAscending = JsonBool(*json, "IsAscending", IsAscending);
    const std::int64_t type = JsonInteger(*json, "SortType", static_cast<int>(SortType));
    // Size is the last enumerator, so 0 to 2 pass and a stored 3 leaves the current sort type in
    // place.
    if (type >= 0 && type <= static_cast<int>(CategorySortType::Size)) {
        SortType = static_cast<CategorySortType>(type);
    }
    for (const FilterList& kind : filterLists) {
        const auto found = json->find(kind.storedKey);
        if (found == json->end() || !found->is_array()) {
            continue;
        }
        std::vector<FilterInfo>& infos = this->*kind.list;
        // Cleared only once a stored array is found; without one the present list survives.
        infos.clear();
        for (const Json& entry : *found) {
            if (entry.is_object()) {
                infos.push_back({.value = JsonString(entry, kind.valueKey), .Enable = JsonBool(entry, "Enable", true)});
            }
        }
    }
}

void CategorySortInfo::BuildFilterLists(const std::vector<CategoryPtr>& categories) {
    for (const FilterList& kind : filterLists) {
        Build(this->*kind.list, categories, kind);
    }
}

// The category has to pass the keyword, the enabled or disabled switch and the filters together.
// The tag filter is always applied, while the letter and topic filters count only when the caller
// turns them on.
bool CategorySortInfo::IsCategoryMatch(const Category& category, bool enableLetterFilter,
                                       bool enableTopicFilter) const {
    if (!Keyword.empty() && !ContainsNoCase(category.id, Keyword) && !ContainsNoCase(category.PublicName(), Keyword) &&
        !ContainsNoCase(category.tags, Keyword)) {
        return false;
    }
    if (category.enable ? !DebugMode::ShowEnabledCategories() : !DebugMode::ShowDisabledCategories()) {
        return false;
    }
    return Matches(TagInfos, category.tags) &&
           (!enableLetterFilter || Matches(LetterInfos, category.potentialLetters)) &&
           (!enableTopicFilter || Matches(TopicInfos, category.potentialTopics));
}

// Pointers are dereferenced unchecked, so the list must hold no null.
void CategorySortInfo::Sort(std::vector<CategoryPtr>& categories) const {
    const auto compare = [this](const Category& a, const Category& b) {
        switch (SortType) {
        case CategorySortType::Name:
            return CompareCollated(a.PublicName(), b.PublicName());
        case CategorySortType::Size:
            // Cast before subtracting, since unsigned sizes would wrap: 3 answers against 5 gives
            // -2, which puts the smaller one first.
            return static_cast<int>(a.answers.size()) - static_cast<int>(b.answers.size());
        case CategorySortType::ID:
            break;
        }
        return CompareCollated(a.id, b.id);
    };
    std::ranges::sort(categories, [&](const CategoryPtr& a, const CategoryPtr& b) {
        const int order = compare(*a, *b);
        // Descending tests for order > 0 instead of negating the ascending test. Two equal
        // categories then give false both ways, which the sort requires of its comparison.
        return IsAscending ? order < 0 : order > 0;
    });
}

std::string CategorySortInfo::Summary() const {
    // The empty entry counts on both sides: two tags plus the empty entry, with one tag off, reads
    // "Tags: 2/3".
    const auto enabled = std::ranges::count_if(TagInfos, &FilterInfo::Enable);
    return fmt::format("{}: {}\nTags: {}/{}", EnumName(SortType), IsAscending ? "A->Z" : "Z->A", enabled,
                       TagInfos.size());
}

} // namespace plinkary
