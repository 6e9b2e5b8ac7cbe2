/*
 * Checks the editor's commands on a small in-memory database: searching, updating and deleting
 * categories, changing answers and synonyms, and exporting. The commands change the database they
 * were built on, so a test can act through them and look at the database directly. Lookups go by
 * category id and then by the exact answer text, and changes aimed at an unknown id or text leave
 * the data as it was.
 */
#include "tools/editor/EditorManagerCmd.h"

#include "round/categories/CategoryDB.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace plinkary {
namespace {

CategoryPtr MakeCategory(std::string id, std::string title, bool enable) {
    auto category = std::make_shared<Category>();
    category->id = std::move(id);
    category->enable = enable;
    category->publicName = std::make_shared<TextLocalizationData>();
    category->publicName->en = std::move(title);
    return category;
}

class EditorManagerCmdTest : public testing::Test {
protected:
    EditorManagerCmdTest() {
        database.categories = {MakeCategory("en_fruits", "Fruits", true), MakeCategory("en_colors", "Colours", false),
                               MakeCategory("en_rivers", "Rivers of Fruitland", true),
                               MakeCategory("en_planets", "Planets", true)};
    }

    // Gives the ids in result order, because the order and any repeats are part of what the search
    // promises.
    std::vector<std::string> Ids(std::string_view keyword) const { return IdsOf(cmd.Filter(keyword)); }

    Engine engine;
    CategoryDB database;
    // Must follow `database`, to which it is bound. The constructor body fills the database only
    // afterwards, so the commands have to work on the live object and not on a copy taken here.
    EditorManagerCmd cmd{database};
};

TEST_F(EditorManagerCmdTest, SearchesIdsThenTitlesPieceByPieceAndFiltersByTheEnableWords) {
    using List = std::vector<std::string>;
    // Commas, semicolons, slashes and colons split the keyword, and the pieces' results are joined
    // in order. So "planets," lists en_planets for its first piece and again for the empty piece.
    // Within one piece a category appears once, even if both its id and title match, as en_fruits
    // does for "FRUIT".
    const std::vector<std::pair<std::string, List>> cases{
        {"", {"en_fruits", "en_colors", "en_rivers", "en_planets"}},
        {"FRUIT", {"en_fruits", "en_rivers"}}, // the id match first, then the title's
        {"fruit,enabled", {"en_fruits", "en_rivers"}},
        {"col,enabled", {}},
        {"col, enabled", {"en_colors"}}, // the blank keeps "enabled" a text to search
        {"enabled", {}},
        {",enabled", {"en_fruits", "en_rivers", "en_planets"}}, // the empty piece matches all
        {"enable;disable", {}},
        {";enable;disable", {"en_fruits", "en_rivers", "en_planets", "en_colors"}},
        {"planets,", {"en_planets", "en_fruits", "en_colors", "en_rivers", "en_planets"}},
        {"col/plan:riv", {"en_colors", "en_planets", "en_rivers"}},
    };
    // The enable words only filter what the text pieces found. "col,enabled" finds just the
    // disabled en_colors and drops it, and "enabled" alone has no text to search, so both give
    // nothing.
    for (const auto& [keyword, expected] : cases) {
        EXPECT_EQ(Ids(keyword), expected) << keyword;
    }
}

TEST_F(EditorManagerCmdTest, ANewCategoryJoinsTheDatabaseOnlyWhenUpdated) {
    // An unknown id gives a blank, enabled category that is not yet in the database.
    const CategoryPtr fresh = cmd.GetCategory("new_category");
    EXPECT_TRUE(fresh->id.empty());
    EXPECT_TRUE(fresh->enable);
    EXPECT_EQ(database.categories.size(), 4U);

    // The blank category does not take over the id it was asked for, so it is set here before the
    // update, which finds its place by id.
    fresh->id = "new_category";
    cmd.UpdateCategory(fresh, false);
    EXPECT_EQ(cmd.GetCategory("new_category"), fresh);

    const CategoryPtr replacement = MakeCategory("en_colors", "Hues", true);
    cmd.UpdateCategory(replacement, false);
    // An entry with the same id is replaced where it stands, so the order of the list does not
    // change.
    EXPECT_EQ(database.categories[1], replacement);
    // With true as the second argument the category is deleted instead of stored.
    cmd.UpdateCategory(replacement, true);
    EXPECT_EQ(Ids(""), (std::vector<std::string>{"en_fruits", "en_rivers", "en_planets", "new_category"}));
    // Deleting an id that is not there changes nothing: four categories plus one added and one
    // deleted leaves four.
    cmd.UpdateCategory(MakeCategory("unknown", "", true), true);
    EXPECT_EQ(database.categories.size(), 4U);
}

TEST_F(EditorManagerCmdTest, AnIdIsTakenOnlyByAnotherCategory) {
    const CategoryPtr fruits = database.categories[0];
    // A category's own id does not count as taken, so it can be kept when other fields change.
    EXPECT_FALSE(cmd.IsIdTaken(*fruits, "en_fruits"));
    EXPECT_TRUE(cmd.IsIdTaken(*fruits, "en_colors"));
    EXPECT_FALSE(cmd.IsIdTaken(*fruits, "en_new"));
}

TEST_F(EditorManagerCmdTest, AnswersAndSynonymsAreFoundByExactText) {
    cmd.ModifyAnswer("en_fruits", Answer{.answer = "Apple", .rarity = 1});
    // The same text replaces the earlier answer, so the rarity becomes 2 and the count stays at
    // one.
    cmd.ModifyAnswer("en_fruits", Answer{.answer = "Apple", .rarity = 2});
    // Case matters here, so this becomes a second answer; the next call names an unknown category
    // and adds none.
    cmd.ModifyAnswer("en_fruits", Answer{.answer = "apple"});
    cmd.ModifyAnswer("nowhere", Answer{.answer = "Apple"});
    ASSERT_EQ(database.categories[0]->answers.size(), 2U);
    EXPECT_EQ(cmd.GetAnswer("en_fruits", "Apple")->rarity, 2);
    EXPECT_EQ(cmd.GetAnswer("nowhere", "Apple"), nullptr);

    cmd.AddSynonyms("en_fruits", "Apple", "pomme");
    // A synonym already in the list is not added twice, and removing one that is not there is
    // harmless to the list.
    cmd.AddSynonyms("en_fruits", "Apple", "pomme");
    cmd.DeleleSynonyms("en_fruits", "Apple", "pear");
    EXPECT_EQ(cmd.GetAnswer("en_fruits", "Apple")->synonyms, std::vector<std::string>{"pomme"});
    cmd.DeleleSynonyms("en_fruits", "Apple", "pomme");
    EXPECT_TRUE(cmd.GetAnswer("en_fruits", "Apple")->synonyms.empty());
}

TEST_F(EditorManagerCmdTest, TheExportIsWhatTheGameReads) {
    database.categories[0]->answers.push_back(Answer{.answer = "Kiwi", .synonyms = {"kiwifruit"}, .rarity = 3});
    CategoryDB copy;
    // Reads the export with the game's own loader, so a difference in form between writer and
    // reader shows up here. Disabled categories are exported as well.
    copy.UpdateCategoryDBByJSon(cmd.ExportJson());
    ASSERT_EQ(copy.categories.size(), 4U);
    EXPECT_EQ(copy.categories[0]->PublicName(), "Fruits");
    EXPECT_EQ(copy.categories[0]->answers[0].synonyms, std::vector<std::string>{"kiwifruit"});
    EXPECT_FALSE(copy.categories[1]->enable);
}

} // namespace
} // namespace plinkary
