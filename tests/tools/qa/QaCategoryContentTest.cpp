/*
 * Checks the category tools at two levels. The first fixture calls the content helpers directly on
 * a language table filled by hand: titles, name correction, the download location and the merging
 * of local files. The second launches the whole category-verifier tool and reads the rows it
 * lists.
 */
#include "tools/qa/content/QaCategoryContent.h"

#include "core/localization/LanguageTable.h"
#include "engine/storage/Preferences.h"
#include "foundation/files/Files.h"
#include "foundation/files/TemporaryFolder.h"
#include "round/categories/CategoryDB.h"
#include "support/TestLog.h"
#include "support/game/GameTest.h"
#include "support/game/SavedGameTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace plinkary {
namespace {

class QaCategoryContentTest : public SavedGameTest {
protected:
    // The returned pointer is the very object the table holds, so a test can compare it by
    // identity with a category's publicName and see a correction made to its English text.
    std::shared_ptr<TextLocalizationData> Text(std::string key, std::string english) {
        auto text = std::make_shared<TextLocalizationData>();
        text->id = std::move(key);
        text->en = std::move(english);
        table.localizationDatas.push_back(text);
        return text;
    }

    static Category Named(std::string id, std::string name = {}) {
        Category category;
        category.id = std::move(id);
        category.name = std::move(name);
        return category;
    }

    LanguageTable table;
};

TEST_F(QaCategoryContentTest, TitlesComeFromTheAssetNameWithCapitalsKept) {
    EXPECT_EQ(TitleOf("big_cats_of_AFRICA"), "Big Cats Of AFRICA");
    // The first letter here takes two bytes in UTF-8, so raising a single byte would not turn "é"
    // into "É".
    EXPECT_EQ(TitleOf("éclairs_et_TV"), "Éclairs Et TV");
    EXPECT_EQ(TitleOf(""), "");
}

TEST_F(QaCategoryContentTest, TheNameCheckFindsAddsOrCorrectsTheEnglishName) {
    Category byId = Named("ID_1", "wild_animals");
    // The entry found under "Category." plus the id stays the same object; only its English text
    // is replaced, "Wild beasts" becoming the title of "wild_animals".
    const auto idText = Text("Category.ID_1", "Wild beasts");
    CheckAndFixLocalization(table, byId);
    EXPECT_EQ(byId.publicName, idText);
    EXPECT_EQ(idText->en, "Wild Animals");

    Category byName = Named("ID_2", "fruit");
    // Nothing is stored for ID_2, so the lookup goes on to "Category." plus the asset name.
    const auto nameText = Text("Category.fruit", "Fruit");
    CheckAndFixLocalization(table, byName);
    EXPECT_EQ(byName.publicName, nameText);

    // Neither key exists, so an entry is created under the id key, not the name key, and put into
    // the table.
    Category unnamed = Named("ID_3", "sea_life");
    CheckAndFixLocalization(table, unnamed);
    ASSERT_TRUE(unnamed.publicName);
    EXPECT_EQ(table.GetTextByKey("Category.ID_3"), unnamed.publicName);
    EXPECT_EQ(unnamed.publicName->en, "Sea Life");
}

TEST_F(QaCategoryContentTest, ACategoryWithoutAnAssetNameKeepsItsName) {
    // The title of an empty asset name is empty, so correcting from it would wipe the text.
    Category fromFile = Named("ID_1");
    const auto text = Text("Category.ID_1", "Wild animals of Africa");
    CheckAndFixLocalization(table, fromFile);
    EXPECT_EQ(fromFile.publicName, text);
    EXPECT_EQ(text->en, "Wild animals of Africa");
}

TEST_F(QaCategoryContentTest, TheLocationIsProductionUnlessTheSwitchIsZeroOrBelow) {
    EXPECT_THAT(CategoryLocation::Url(),
                testing::MatchesRegex("https://.*qa-production/PlinkaryVorn/1.0.0/assets/Android/"));
    // The switch is a comparison with zero: 5 still means production, 0 and -1 do not.
    for (const int production : {5, 0, -1}) {
        Preferences::Get().SetInt(CategoryLocation::productionKey, production);
        EXPECT_EQ(CategoryLocation::Url().find("qa-production") != std::string::npos, production > 0) << production;
    }
    Preferences::Get().SetString(CategoryLocation::versionKey, "2.0/../x y");
    // The version is escaped as one path segment: the slashes become %2F and the space %20, while
    // the dots stay.
    EXPECT_THAT(CategoryLocation::Url(), testing::HasSubstr("/PlinkaryVorn/2.0%2F..%2Fx%20y/assets/"));
}

TEST_F(QaCategoryContentTest, LocalFilesChangeSevenFieldsOfAKnownCategoryAndAddNewOnes) {
    CategoryDB database;
    auto known = std::make_shared<Category>();
    known->id = "ID_1";
    known->name = "wild_animals";
    known->icon = "🦁";
    known->tags = "nature";
    known->publicName = Text("Category.ID_1", "Wild Animals");
    database.categories = {known};

    const TemporaryFolder folder;
    Files::WriteAtomically(folder.Path() / "a.json", R"({"categories": [
        {"id": "ID_1", "tags": "savanna", "letter": "L", "icon": "x", "answers": [{"answer": "Lion", "rarity": 2}]},
        {"id": "ID_2", "tags": "new"}]})");
    // The broken file lies between two good ones, so "newer" from c.json shows that the merge goes
    // on after a parse failure.
    Files::WriteAtomically(folder.Path() / "b.json", "{not json");
    Files::WriteAtomically(folder.Path() / "c.json", R"({"categories": [{"id": "ID_2", "tags": "newer"}]})");
    MergeCategoryFiles(database, table, Files::List(folder.Path()));

    // ID_2 comes from two files but is added once; the second copy changes the first.
    ASSERT_EQ(database.categories.size(), 2u);
    EXPECT_EQ(known->tags, "savanna");
    EXPECT_EQ(known->letter, "L");
    ASSERT_EQ(known->answers.size(), 1u);
    EXPECT_EQ(known->answers[0].answer, "Lion");
    EXPECT_EQ(known->icon, "🦁");
    // The file's copy has no asset name, and so no title to give.
    EXPECT_EQ(known->PublicName(), "Wild Animals");
    EXPECT_EQ(database.categories[1]->tags, "newer");
    EXPECT_TRUE(TestLog::Contains("Can not parse"));
}

class CategoryVerifierTest : public GameTest {
protected:
    CategoryVerifierTest() { options.tool = "category-verifier"; }
};

TEST_F(CategoryVerifierTest, ListsTheCategoriesOfTheDevicesLanguageOnly) {
    Launch();
    Boot();
    ExpectUi("CategoryListUI");
    const std::vector<std::string> rows = TextsOf("label");
    // With no rows the loop below would pass without checking anything.
    ASSERT_FALSE(rows.empty());
    for (const std::string& row : rows) {
        EXPECT_THAT(row, testing::HasSubstr("ID_")) << "another language's category";
    }
}

} // namespace
} // namespace plinkary
