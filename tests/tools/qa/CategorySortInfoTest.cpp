/*
 * Checks the filters, sorting and stored form of the category list, and the text of its rows.
 * BuildFilterLists collects the tags, letters and topics found in the categories, each with a
 * count and a switch, and IsCategoryMatch then tests a category against those switches, the
 * keyword and the debug settings. The lists therefore have to be built before switches are set by
 * index, and built again once the categories change.
 */
#include "tools/qa/categorylist/CategorySortInfo.h"

#include "core/debug/DebugMode.h"
#include "support/game/SavedGameTest.h"
#include "tools/qa/categorylist/CategoryListUI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace plinkary {
namespace {

CategoryPtr Make(std::string id, std::string tags, std::string letters = {}, int answers = 1) {
    auto category = std::make_shared<Category>();
    category->id = std::move(id);
    category->name = category->id;
    category->tags = std::move(tags);
    category->potentialLetters = std::move(letters);
    // The answers stay blank, because only their number matters for sorting and for the count in a
    // row.
    category->answers.resize(answers);
    return category;
}

// Writes an entry as value and count, so ":1" is the empty entry with one category.
std::vector<std::string> Values(const std::vector<FilterInfo>& infos) {
    std::vector<std::string> values;
    for (const FilterInfo& info : infos) {
        values.push_back(info.value + ":" + std::to_string(info.Total));
    }
    return values;
}

class CategorySortInfoTest : public SavedGameTest {
protected:
    // Keeps the order of the categories. Passing false for `letters` leaves the letter switches
    // out of the test.
    std::vector<std::string> Shown(const CategorySortInfo& info, bool letters = true) const {
        std::vector<std::string> ids;
        for (const CategoryPtr& category : categories) {
            if (info.IsCategoryMatch(*category, letters, true)) {
                ids.push_back(category->id);
            }
        }
        return ids;
    }

    std::vector<CategoryPtr> categories{Make("b_sport", "sports, ball", "a, b", 5), Make("a_food", "food", "", 9),
                                        Make("c_none", "", "c", 2)};
};

TEST_F(CategorySortInfoTest, FilterListsCountTheirValuesAndKeepTheEmptyEntryFirst) {
    CategorySortInfo info;
    // Entries from before the build: "gone" is dropped because no category has it, while "food"
    // stays switched off.
    info.TagInfos = {{.value = "gone", .Enable = false}, {.value = "food", .Enable = false}};
    info.BuildFilterLists(categories);
    // "sports, ball" is split at the comma and trimmed into two entries, and c_none, which has no
    // tags, counts for the empty one.
    EXPECT_THAT(Values(info.TagInfos), testing::ElementsAre(":1", "ball:1", "food:1", "sports:1"));
    EXPECT_FALSE(info.TagInfos[2].Enable);
    EXPECT_THAT(Values(info.LetterInfos), testing::ElementsAre(":1", "a:1", "b:1", "c:1"));
    EXPECT_THAT(Values(info.TopicInfos), testing::ElementsAre(":3"));
    EXPECT_THAT(Shown(info), testing::ElementsAre("b_sport", "c_none"));
}

TEST_F(CategorySortInfoTest, TagsMatchAsSubstringsAndTheEmptyEntryStandsForCategoriesWithout) {
    CategorySortInfo info;
    info.BuildFilterLists(categories);
    // Index 0 is the empty entry, so switching it off hides c_none.
    info.TagInfos[0].Enable = false;
    EXPECT_THAT(Shown(info), testing::ElementsAre("b_sport", "a_food"));
    // No collected tag is exactly "sport", so this switches them all off. The entry added next
    // matches b_sport because "sport" is part of "sports".
    for (FilterInfo& tag : info.TagInfos) {
        tag.Enable = tag.value == "sport";
    }
    info.TagInfos.push_back({.value = "sport", .Enable = true});
    EXPECT_THAT(Shown(info), testing::ElementsAre("b_sport"));

    // Drops the "sport" entry again but keeps the switches as they were, which is why they are
    // turned back on below.
    info.BuildFilterLists(categories);
    info.Keyword = "FOO";
    for (FilterInfo& tag : info.TagInfos) {
        tag.Enable = true;
    }
    EXPECT_THAT(Shown(info), testing::ElementsAre("a_food"));
    info.Keyword.clear();
    // a_food has no letters and depends on this entry, so it disappears until the letter filter is
    // left out.
    info.LetterInfos[0].Enable = false;
    EXPECT_THAT(Shown(info), testing::ElementsAre("b_sport", "c_none"));
    EXPECT_THAT(Shown(info, false), testing::ElementsAre("b_sport", "a_food", "c_none"));

    DebugMode::SetShowEnabledCategories(false);
    DebugMode::SetShowDisabledCategories(false);
    EXPECT_THAT(Shown(info), testing::IsEmpty());
}

TEST_F(CategorySortInfoTest, SortsAndComesBackFromItsStoredFormWithoutTheKeyword) {
    CategorySortInfo info;
    info.SortType = CategorySortType::Size;
    info.IsAscending = false;
    info.Keyword = "kept out";
    info.BuildFilterLists(categories);
    // Switches off "ball", one of four tag entries, which the summary shows as 3/4.
    info.TagInfos[1].Enable = false;
    info.Sort(categories);
    // Descending by size puts the category with nine answers first.
    EXPECT_EQ(categories.front()->id, "a_food");
    EXPECT_EQ(info.Summary(), "Size: Z->A\nTags: 3/4");
    info.Save();

    CategorySortInfo loaded;
    loaded.Load();
    EXPECT_EQ(loaded.ToJson(), info.ToJson());
    EXPECT_THAT(info.ToJson(), testing::StartsWith(R"({"IsAscending":false,"SortType":2,"_tagInfos":[{"Tag":"",)"));
    EXPECT_EQ(loaded.Keyword, "");
    // Text that cannot be parsed leaves the loaded settings as they are.
    loaded.FromJson("not json");
    EXPECT_EQ(loaded.SortType, CategorySortType::Size);
}

TEST_F(CategorySortInfoTest, RowsShowEveryFieldEscapedAndMarkTheSearchText) {
    auto category = Make("<id>", "a<b>", "x");
    category->name = "Big_Cats";
    category->potentialTopics = "t";
    // The underscore in the name becomes a blank, the search ignores case but the mark keeps the
    // original "Cat", and angle brackets from the data are escaped so that they are not taken for
    // formatting. The number at the end counts the answers.
    EXPECT_EQ(LabelView::ContentOf(*category, "cat"),
              "<color=#ff0000>&lt;id></color><color=#D500FF> [x]</color> - Big <color=#1380A9>Cat</color>s (1)"
              "<br><size=80%><color=#14741D><b>Tags</b>: a&lt;b></color></size>"
              "<br><size=80%><color=#1C5AEC><b>Topics</b>: t</color></size>");
}

} // namespace
} // namespace plinkary
