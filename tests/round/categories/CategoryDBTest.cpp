/*
 * Tests the category table first on its own, built from JSON or tab-separated text, and then
 * inside a booted game that downloads an update at start-up. The plain tests cover the filters,
 * the merging of an update into known categories and the reading of files. CategoryUpdateTest
 * plants the server's reply, reboots, and judges the result by the merged table and by the number
 * of failures in the log.
 */
#include "app/OnlineServices.h"
#include "content/localization/LocalizationSystem.h"
#include "foundation/crypto/SimpleCryptoHelper.h"
#include "foundation/files/Files.h"
#include "foundation/files/TemporaryFolder.h"
#include "foundation/json/Serializer.h"
#include "server/FaultInjector.h"
#include "support/TestLog.h"
#include "support/game/BootedGameTest.h"

namespace plinkary {
namespace {

using testing::ElementsAre;

CategoryDB SampleTable() {
    return Deserialize<CategoryDB>(R"({"defaultCategoryIcon": "bulb", "categories": [
        {"id": "ID_1", "tags": "sports, teams", "topic": "play", "spellcheck_sensitivity": 0.2, "icon": "ball",
         "answers": [{"answer": "Quoits"}, {"answer": "9-ball", "rarity": 3}, {"answer": null, "rarity": 7},
                     {"answer": "Golf", "synonyms": null}]},
        {"id": "ID_2", "isUS": true, "answers": null}, {"id": "ID_3", "enable": false, "tags": "sport"},
        {"id": "ID_4", "letter": "B"}, {"id": "SP_1", "tags": "sport"}, {"id": "I"}, null],
        "topics": [{"id": "play", "icon": "dice", "price": 5}, null]})");
}

TEST(CategoryDB, OffersByLanguageRegionLetterAndTag) {
    const CategoryDB table = SampleTable();
    const LocalizationSystem english;
    EXPECT_THAT(table.AvailableCategoryIds(&english), ElementsAre("ID_1", "ID_2"));
    EXPECT_THAT(table.AvailableCategoryIdsNonUS(nullptr), ElementsAre("ID_1", "SP_1", "I"));
    // Passing true lets in ID_4, which has a letter.
    EXPECT_THAT(IdsOf(table.AvailableCategory(&english, true)), ElementsAre("ID_1", "ID_4"));
    // ID_1 is tagged "sports, teams" and still answers to "sport", so a tag need not be equal to
    // match. ID_3 has the exact tag but is disabled.
    EXPECT_THAT(IdsOf(table.GetCategoriesByTag({"sport"})), ElementsAre("ID_1", "SP_1"));
    EXPECT_EQ(table.GetLetterCategoryByLetter(&english, "B", true)->id, "ID_4");
    // An empty letter must find nothing, even though most rows have no letter.
    EXPECT_FALSE(table.GetLetterCategoryByLetter(&english, "", true));
    // A lookup by id ignores whether the category is enabled; that is asked separately.
    EXPECT_TRUE(table.GetCategoryById("ID_3"));
    EXPECT_FALSE(table.IsCategoryEnable("ID_3", false));

    // Quoits and Golf have no rarity given and count as 0, 9-ball counts as 3, and the null answer
    // with rarity 7 is counted nowhere.
    EXPECT_EQ(table.GetAmountForEachRarity("ID_1"), (CategoryDB::RarityCounts{2, 0, 0, 1}));
    // The choice is random, but only Golf can supply a letter: Q, the digit of 9-ball and the null
    // answer are all passed over.
    EXPECT_EQ(table.GetCategoryById("ID_1")->GetAvailableRandomLetter(), "g");
    EXPECT_EQ(table.GetCategoryById("ID_2")->GetAvailableRandomLetter(), "");
}

TEST(CategoryDB, AnUpdateChangesOnlySomeFieldsOfWhatIsKnown) {
    CategoryDB table = SampleTable();
    const auto known = table.GetCategoryById("ID_1");
    table.UpdateCategoryDBByJSon(R"({"categories": [null,
        {"id": "ID_1", "enable": false, "letter": "Z", "icon": "x", "topic": "new", "answers": [{"answer": "Polo"}]},
        {"id": "ID_9", "name": "Birds", "potentialLetters": "a,b"}, {"id": "ID_9", "tags": "again"}],
        "topics": [{"id": "play", "icon": "x"}, {"id": "new"}]})");

    // The update writes into the existing object, so pointers taken earlier see the new values.
    EXPECT_EQ(table.GetCategoryById("ID_1"), known);
    EXPECT_EQ(std::tie(known->enable, known->topic, known->answers.at(0).answer), std::tuple(false, "new", "Polo"));
    // These three keep their old values although the update names a letter and an icon.
    EXPECT_EQ(std::tie(known->letter, known->icon, known->spellcheck_sensitivity), std::tuple("", "ball", 0.2f));
    // A new category's potential letters are joined to its name. ID_9 occurs twice in the update;
    // the second entry only adds its tags to the first.
    EXPECT_EQ(table.categories.back()->name, "Birds_a,b");
    EXPECT_EQ(table.categories.back()->tags, "again");
    // The icon of a known topic stays, but its price is overwritten: the update gives none, so 5
    // becomes 0.
    EXPECT_EQ(std::tie(table.GetTopic("play")->icon, table.GetTopic("play")->price), std::tuple("dice", 0));
    // A new topic without an icon gets the table's default one.
    EXPECT_EQ(table.GetTopic("new")->icon, "bulb");
}

TEST(CategoryDB, LoadsTabSeparatedFiles) {
    const TemporaryFolder folder;
    // The id comes from the file name. Settings stand above the dash and answers below it, with
    // the rarity in the second column and synonyms from the fourth. No answer named "short"
    // results from the incomplete last row; the list ends in a blank entry instead.
    Files::WriteAtomically(folder.Path() / "ID_7.tsv",
                           "name\tBig_cats\r\ntolerance\t1\r\n-\r\nPuma\t2\t\tcougar\r\nshort\t1\r\n");
    Files::WriteAtomically(folder.Path() / "ID_8.tsv", "");
    CategoryDB table;
    table.Load(Files::List(folder.Path()));

    const auto cats = table.GetCategoryById("ID_7");
    EXPECT_EQ(cats->PublicName(), "Big cats");
    EXPECT_EQ(Serialize(cats->answers), R"([{"answer":"Puma","synonyms":["cougar"],"rarity":2,"stripped":""},)"
                                        R"({"answer":"","synonyms":[],"rarity":0,"stripped":""}])");
    EXPECT_TRUE(table.GetCategoryById("ID_8")->answers.empty());
}

struct CategoryUpdateTest : BootedGameTest {
    // The reply is planted before the reboot, because the download is requested during start-up.
    void RebootWithDownload(int status, const std::string& body) {
        OnlineServices::Get().Faults().Answer("category_update", status, body);
        Reboot();
    }

    // Counts over the whole test, since a reboot does not clear the log.
    static int Failures() { return TestLog::Count("Error when download category DB"); }
};

TEST_F(CategoryUpdateTest, StartUpMergesTheDownloadAndNormalisesItsAnswers) {
    RebootWithDownload(200, SimpleCryptoHelper::Encrypt(R"({"categories": [
        {"id": "ID_NEW", "answers": [{"answer": "Crème"}, {"answer": "Tea", "stripped": "cha"}]}]})"));

    const auto added = Table<CategoryDB>().GetCategoryById("ID_NEW");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->answers[0].stripped, "creme");
    // A form supplied by the download is kept; only a missing one is worked out from the answer.
    EXPECT_EQ(added->answers[1].stripped, "cha");
    EXPECT_EQ(Failures(), 0);
}

TEST_F(CategoryUpdateTest, BuiltInAnswersComeReadyAndAnUpdatedCategoryIsJudgedByItsNewAnswers) {
    // The built-in answers' forms are made ahead, as the database is read; an update made after must not keep them.
    RebootWithDownload(200, SimpleCryptoHelper::Encrypt(R"({"categories": [
        {"id": "ID_FD_001", "answers": [{"answer": "Ábaco Verde"}]}]})"));

    for (const auto& category : Table<CategoryDB>().categories) {
        for (const Answer& answer : category->answers) {
            EXPECT_EQ(answer.stripped.empty(), answer.answer.empty()) << category->id << " " << answer.answer;
        }
    }
    const auto updated = Table<CategoryDB>().GetCategoryById("ID_FD_001");
    // The new answers replace the old list instead of being added to it.
    ASSERT_EQ(updated->answers.size(), 1u);
    EXPECT_EQ(updated->answers[0].stripped, "abaco verde");
    EXPECT_FALSE(updated->GetAnswer("Apple"));
}

TEST_F(CategoryUpdateTest, ABadDownloadLeavesTheBuiltInCategories) {
    // Decrypts and parses as JSON, but the second entry has a number where a list belongs, so the
    // whole download has to count as failed.
    const std::string halfGood = R"({"categories": [{"id": "ID_FD_001"}, {"id": "ID_X", "answers": 5}]})";
    const std::pair<int, std::string> downloads[] = {
        {0, ""}, {404, ""}, {200, "<html>"}, {200, "AAAA"}, {200, SimpleCryptoHelper::Encrypt(halfGood)}};
    int failures = 0;
    for (const auto& [status, body] : downloads) {
        RebootWithDownload(status, body);
        // Exactly one more line per start, so a failure is neither passed over in silence nor
        // reported twice.
        EXPECT_EQ(Failures(), ++failures) << body;
        EXPECT_TRUE(Table<CategoryDB>().GetCategoryById("ID_FD_001")->GetAnswer("Apple"));
    }
}

} // namespace
} // namespace plinkary
