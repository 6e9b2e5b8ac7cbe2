/*
 * Holds the categories and topics, and answers queries by narrowing a copy of the category list
 * through one filter after another. The copies share their records with the table, so a change
 * made through a result changes the table too. Lookups by id go through a cache that must be kept
 * in step when categories are removed. Updates are merged record by record, after which
 * PreprocessData has to run, since merged answers may lack their normalised forms.
 */
#include "round/categories/CategoryDB.h"

#include "content/localization/LocalizationSystem.h"
#include "foundation/Random.h"
#include "foundation/collections/Lists.h"
#include "foundation/files/Files.h"
#include "foundation/json/Serializer.h"
#include "foundation/text/Numbers.h"
#include "foundation/text/Strings.h"

namespace plinkary {
namespace {

// `nonUS` only ever narrows the choice: when false, categories marked `isUS` are offered along
// with the rest.
bool IsOffered(const Category& category, bool nonUS) {
    return category.enable && !(nonUS && category.isUS);
}

template <class Test>
std::vector<CategoryPtr> Where(std::vector<CategoryPtr> categories, Test passes) {
    // Nulls go first, so the tests can take a reference and the results hold no null.
    std::erase_if(categories, [&](const CategoryPtr& category) { return !category || !passes(*category); });
    return categories;
}

CategoryPtr AnyOf(const std::vector<CategoryPtr>& categories) {
    return categories.empty() ? nullptr : ChooseRandomly(categories);
}

std::string SecondField(std::string_view line) {
    return SafeGetByIndex(Split(line, '\t'), 1).value_or("");
}

/// A name line, a tolerance line, a heading, then one answer a line.
CategoryPtr ReadTabSeparated(const std::filesystem::path& file) {
    auto lines = Split(ReplaceAll(Files::Read(file), "\r\n", "\n"), '\n');
    // A newline at the end of the file leaves an empty last piece, which would otherwise become a
    // blank answer.
    if (lines.back().empty()) {
        lines.pop_back();
    }
    // Padding lets a short file through: with one line, the tolerance reads as empty and becomes
    // 0, and the part after the third line is empty instead of out of range.
    lines.resize(std::max<std::size_t>(lines.size(), 3));

    auto category = std::make_shared<Category>();
    category->id = file.stem().string();
    category->name = SecondField(lines[0]);
    category->spellcheck_sensitivity = static_cast<float>(ParseInt(SecondField(lines[1])).value_or(0));
    for (const auto& line : std::span(lines).subspan(3)) {
        category->answers.emplace_back().Load(line);
    }
    return category;
}

} // namespace

std::vector<std::string> IdsOf(const std::vector<CategoryPtr>& categories) {
    std::vector<std::string> ids(categories.size());
    // Reads the id through each pointer, so the list must hold no null. The callers here pass
    // results of Where, which has dropped them.
    std::ranges::transform(categories, ids.begin(), &Category::id);
    return ids;
}

CategoryPtr CategoryDB::GetCategoryById(const std::string& id) const {
    if (const auto cached = ValueOr(_categoriesCache, id)) {
        return cached;
    }
    const CategoryPtr category = id.empty() ? nullptr : FindById(categories, id);
    // Only hits are remembered. A remembered miss would hide a category that is added later under
    // that id. The cache is written even though the method is const, and without a lock.
    if (category) {
        _categoriesCache.emplace(id, category);
    }
    return category;
}

bool CategoryDB::IsCategoryEnable(const std::string& categoryId, bool nonUS) const {
    const auto category = GetCategoryById(categoryId);
    return category && IsOffered(*category, nonUS);
}

std::optional<CategoryDB::RarityCounts> CategoryDB::GetAmountForEachRarity(const std::string& categoryId) const {
    const auto category = GetCategoryById(categoryId);
    if (!category) {
        return std::nullopt;
    }
    RarityCounts counts{};
    for (const Answer& answer : category->answers) {
        // Rarities outside the four are left out, so the counts can add up to less than the number
        // of answers: 0, 0, 3 and 7 give {2, 0, 0, 1}.
        if (answer.rarity >= 0 && answer.rarity < std::ssize(counts)) {
            ++counts[static_cast<std::size_t>(answer.rarity)];
        }
    }
    return counts;
}

std::vector<CategoryPtr> CategoryDB::AvailableCategory(const LocalizationSystem* loc, bool nonUS) const {
    return Where(categories, [&](const Category& category) {
        return IsOffered(category, nonUS) && (!loc || loc->IsIDMatchWithCurrentLanguage(category.id));
    });
}

std::vector<std::string> CategoryDB::AvailableCategoryIds(const LocalizationSystem* loc, bool nonUS) const {
    // Together with AvailableLetterCategoryIds this splits the available categories in two, with
    // no id's category in both halves.
    return IdsOf(Where(AvailableCategory(loc, nonUS), std::not_fn(&Category::hasLetter)));
}

std::vector<std::string> CategoryDB::AvailableCategoryIdsNonUS(const LocalizationSystem* loc) const {
    return AvailableCategoryIds(loc, true);
}

std::vector<std::string> CategoryDB::AvailableLetterCategoryIds(const LocalizationSystem* loc, bool nonUS) const {
    return IdsOf(Where(AvailableCategory(loc, nonUS), std::mem_fn(&Category::hasLetter)));
}

std::vector<std::string> CategoryDB::AvailableLetterCategoryIdsNonUS(const LocalizationSystem* loc) const {
    return AvailableLetterCategoryIds(loc, true);
}

std::vector<CategoryPtr> CategoryDB::GetCategoriesByTag(const LocalizationSystem* loc,
                                                        const std::vector<std::string>& tags) const {
    return Where(AvailableCategory(loc, false), [&](const Category& category) {
        // One matching tag is enough; an empty list of tags finds nothing.
        return std::ranges::any_of(tags, [&](const std::string& tag) { return Contains(category.tags, tag); });
    });
}

std::vector<CategoryPtr> CategoryDB::GetCategoriesByTag(const std::vector<std::string>& tags) const {
    return GetCategoriesByTag(nullptr, tags);
}

std::vector<CategoryPtr> CategoryDB::GetCategoryByTopicId(const LocalizationSystem* loc, std::string_view topicId,
                                                          bool nonUS) const {
    return Where(AvailableCategory(loc, nonUS), [&](const Category& category) { return category.topic == topicId; });
}

CategoryPtr CategoryDB::GetRandom(const LocalizationSystem* loc) const {
    return AnyOf(Where(AvailableCategory(loc, false), std::not_fn(&Category::hasLetter)));
}

CategoryPtr CategoryDB::GetLetterCategoryByLetter(const LocalizationSystem* loc, std::string_view letter,
                                                  bool nonUS) const {
    return AnyOf(Where(AvailableCategory(loc, nonUS),
                       [&](const Category& category) { return category.hasLetter() && category.letter == letter; }));
}

TopicPtr CategoryDB::GetTopic(std::string_view topicId) const {
    return FindById(topics, topicId);
}

std::vector<TopicPtr> CategoryDB::GetActivedTopic() const {
    std::vector<TopicPtr> active = topics;
    std::erase_if(active, [](const TopicPtr& topic) { return !topic || topic->disable; });
    return active;
}

void CategoryDB::UpdateCategoryDBByJSon(std::string_view json) {
    // The whole text is parsed into a temporary table first, so a parse error is thrown before the
    // merge begins.
    OverrideCategoryDB(Deserialize<CategoryDB>(json));
}

// Nothing is removed: a record that the update does not mention stays as it was. To withdraw one,
// the update must send it with `enable` false or, for a topic, `disable` true.
void CategoryDB::OverrideCategoryDB(const CategoryDB& db) {
    for (const auto& category : db.categories) {
        if (category) {
            Merge(category);
        }
    }
    for (const auto& topic : db.topics) {
        if (topic) {
            Merge(topic);
        }
    }
}

void CategoryDB::Merge(const CategoryPtr& update) {
    const auto known = GetCategoryById(update->id);
    if (!known) {
        update->name += "_" + update->potentialLetters;
        // The table now shares this record with the update. A second entry with the same id in
        // that update finds it and is merged into it.
        categories.push_back(update);
        return;
    }
    // The answers are replaced as a whole, not joined. Fields not listed here, such as `letter`,
    // `isUS` and the spelling tolerance, keep the table's values.
    known->answers = update->answers;
    known->enable = update->enable;
    known->publicName = update->publicName;
    known->potentialLetters = update->potentialLetters;
    known->topic = update->topic;
    known->potentialTopics = update->potentialTopics;
    known->tags = update->tags;
    known->difficulty = update->difficulty;
}

void CategoryDB::Merge(const TopicPtr& update) {
    const auto known = GetTopicById(update->id);
    if (!known) {
        // The default icon comes from this table, not from the update, and goes only to new
        // topics; a known topic keeps its icon.
        if (update->icon.empty()) {
            update->icon = defaultCategoryIcon;
        }
        topics.push_back(update);
        return;
    }
    known->price = update->price;
    known->disable = update->disable;
    known->name = update->name;
    known->description = update->description;
}

void CategoryDB::PreprocessData() {
    // Must come before the loop, which follows every pointer.
    std::erase(categories, nullptr);
    for (const auto& category : categories) {
        category->PreprocessData();
    }
}

void CategoryDB::Load(const std::vector<std::filesystem::path>& files) {
    for (const auto& file : files) {
        categories.push_back(ReadTabSeparated(file));
    }
}

void CategoryDB::OnDeleteItem(const BaseRecord& item) {
    // The cache goes first, while the table's own pointer still keeps `item` alive; removing that
    // pointer may destroy it. Records are matched by address, so another one with the same id
    // stays.
    _categoriesCache.erase(item.id);
    RemoveFirst(categories, FindFirst(categories, [&](const Category& category) { return &category == &item; }));
}

} // namespace plinkary
