/*
 * Runs the category editor through its screens, from the login to search, edit, submit, delete and
 * reload. After logging in, a test works on widgets by name and then checks the messages shown,
 * the database held by the editor manager or the copy the service gives out. Edits reach the
 * loaded database without a submit, while publishing is a separate, confirmed step. The last test
 * checks the credentials alone, without a running game.
 */
#include "content/localization/LocalizationSystem.h"
#include "engine/device/Device.h"
#include "engine/net/HttpClient.h"
#include "foundation/text/Strings.h"
#include "round/categories/CategoryDB.h"
#include "support/game/GameTest.h"
#include "tools/editor/EditorManager.h"
#include "tools/editor/LoginUI.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace plinkary {
namespace {

/// The category editor as its users run it, against the built-in editor service.
class CategoryEditorTest : public GameTest {
protected:
    CategoryEditorTest() { options.tool = "editor"; }

    // Boots the game, types both texts exactly as given and waits half a second for the login to
    // finish. The language is applied after the boot and before the first tap, so the messages
    // that follow are in that language.
    void LogIn(std::string_view user, std::string_view password) {
        Boot();
        if (language) {
            Service<LocalizationSystem>().currentLanguage = *language;
        }
        Tap("username");
        Type(user);
        Tap("password");
        Type(password);
        Tap("login");
        Wait(0.5s);
    }

    /// What the service gives the editor's next download.
    HttpResponse Published() {
        std::optional<HttpResponse> reply;
        // The callback writes to a local through a reference and has a lifetime without end, so
        // the reply must have arrived before this function returns. The wait below sees to that.
        HttpClient::Get().Send({.method = "POST",
                                .url = "https://plinkary.invalid/editor/getConfig",
                                .body = "version=2.0.2&obj=PlinkaryVorn"},
                               {Lifetime::Forever(), [&reply](const HttpResponse& response) { reply = response; }});
        WaitFor("the download", [&reply] { return reply.has_value(); });
        return *reply;
    }

    // Has to be set before LogIn, which applies it; when empty, the language stays as it was after
    // booting.
    std::optional<SystemLanguage> language;
};

TEST_F(CategoryEditorTest, ARetitledCategoryThatIsSubmittedComesBackFromTheService) {
    // The blanks around the password do not matter, so this login succeeds.
    LogIn("content", "  vorn-editor ");
    // Nothing has been published yet.
    ExpectText("You are editing the copy that came with the editor.");
    Tap("ok");

    Tap("search");
    Type("ID_AN_001");
    Wait(0.3s);
    EXPECT_EQ(TextsOf("title"), std::vector<std::string>{"Farm animals"});
    Tap("edit");
    Tap("title");
    // The text goes to the end of the existing title, giving "Farm animals and pets".
    Type(" and pets");
    Tap("submit");
    ExpectText("Are you sure? The following will be pushed Live : Farm animals/ID_AN_001");
    Tap("ok");
    ExpectText("Change Made Successfully");
    ExpectText("title : Farm animals -> Farm animals and pets");
    ExpectText("id : no change");
    Tap("ok");

    const HttpResponse published = Published();
    ASSERT_EQ(published.status, 200);
    // The version decides how the body is read, so it must match the one sent with the request.
    const auto database = ReadCategoryDatabase(published.body, "2.0.2");
    const auto category = EditorManagerCmd(*database).GetCategory("ID_AN_001");
    EXPECT_EQ(category->PublicName(), "Farm animals and pets");

    // A reload takes the published copy.
    Tap("back");
    Tap("reload");
    Wait(0.5s);
    ExpectText("Download complete");
    Tap("ok");
    EXPECT_EQ(Service<EditorManager>().Cmd().GetCategory("ID_AN_001")->PublicName(), "Farm animals and pets");
}

TEST_F(CategoryEditorTest, AWrongLoginIsRefusedAndMayBeTriedAgain) {
    // The user name is compared with its trailing blank, so it is refused even though the password
    // is right.
    LogIn("content ", "vorn-editor");
    ExpectText("password does not match");
    Tap("cancel");
    ExpectUi("Tools.LoginUI");
    // The database is loaded only after a login, so a refusal leaves none.
    EXPECT_EQ(Service<EditorManager>().Database(), nullptr);
}

TEST_F(CategoryEditorTest, ItsQuestionsAndResultsAreInTheUsersLanguage) {
    language = SystemLanguage::French;
    LogIn("content ", "vorn-editor");
    ExpectText("le mot de passe ne correspond pas");
    Tap("cancel");
    Tap("username");
    // Removes the trailing blank, which turns "content " into "content". The password is not typed
    // again, so its field must have kept its text.
    GetDriver().Press(DriverKey::Backspace);
    Tap("login");
    Wait(0.5s);
    Tap("ok");

    Tap("search");
    Type("ID_AN_001");
    Wait(0.3s);
    Tap("delete");
    // The two escaped bytes are a no-break space in UTF-8, which French puts before a question
    // mark.
    ExpectText("Supprimer cette catégorie\xC2\xA0?");
    Tap("ok");
    ExpectText("Publier la base sur le service\xC2\xA0?");
    Tap("ok");
    ExpectText("publication réussie");
    Tap("ok");
    Tap("reload");
    Wait(0.5s);
    ExpectText("Téléchargement terminé");
}

TEST_F(CategoryEditorTest, AnotherCategorysIdIsRefused) {
    LogIn("content", "vorn-editor");
    Tap("ok");
    Tap("addCategory");
    Tap("listId");
    Type("ID_AN_002");
    // Leaving the page also stores the category, so this is where the id is checked; after the
    // refusal the list page stays open.
    Tap("back");
    ExpectText("Another category already has the id \"ID_AN_002\"");
    Tap("ok");
    ExpectUi("Tools.ListToolUI");
    const EditorManagerCmd cmd = Service<EditorManager>().Cmd();
    ASSERT_EQ(cmd.FilterWithId("ID_AN_002").size(), 1U);
    // The category that already had this id still has its answers, so the new, empty one did not
    // replace it.
    EXPECT_FALSE(cmd.FilterWithId("ID_AN_002")[0]->answers.empty());
}

TEST_F(CategoryEditorTest, AnAnswersEditsReachTheDatabaseNormalisedAndAtOnce) {
    LogIn("content", "vorn-editor");
    Tap("ok");
    Answer& cow = *Service<EditorManager>().Cmd().GetAnswer("ID_AN_001", "Cow");
    // Filled by hand, so that the check below can tell that editing the text clears it.
    cow.stripped = "cow";
    const std::size_t synonyms = cow.synonyms.size();
    Tap("search");
    Type("ID_AN_001");
    Wait(0.3s);
    Tap("edit");
    Wait(0.5s);

    // Recycled rows stand in any order.
    const auto texts = TextsOf("answer");
    // The position of "Cow" among the shown texts becomes a suffix that picks the same row in
    // other widgets: if it stands third, the row is "#2".
    const std::string row = fmt::format("#{}", std::ranges::find(texts, "Cow") - texts.begin());
    Tap("answer" + row);
    Type("s");
    Tap("bonus");
    Tap("rarity" + row);
    Tap("rare");
    Tap("expand" + row);
    Tap("newSynonym");
    // Stored as "big cow": in lower case, with the double blank reduced to one and the exclamation
    // mark gone.
    Type("Big  COW!");
    Tap("addSynonym");
    Tap("newSynonym");
    // Blanks alone leave nothing after normalising, so this adds no synonym and the count grows by
    // just one.
    Type("   ");
    Tap("addSynonym");

    const Answer& cows = Service<EditorManager>().Database()->GetCategoryById("ID_AN_001")->answers[0];
    EXPECT_EQ(cows.answer, "Cows");
    // Left empty, so that the game works out the new text's form and stops matching the old one.
    EXPECT_EQ(cows.stripped, "");
    EXPECT_EQ(cows.rarity, Answer::Rarity::rare);
    ASSERT_EQ(cows.synonyms.size(), synonyms + 1);
    EXPECT_EQ(cows.synonyms.back(), "big cow");
}

/// On a machine whose language has no slot of its own.
class CategoryEditorElsewhereTest : public CategoryEditorTest {
    void PrepareDevice() override { Device::Get().systemLanguage = SystemLanguage::Unknown; }
};

TEST_F(CategoryEditorElsewhereTest, ATitleTypedOnAMachineOfAnotherLanguageIsStoredAsEnglish) {
    LogIn("content", "vorn-editor");
    Tap("ok");
    Tap("search");
    Type("ID_AN_001");
    Wait(0.3s);
    Tap("edit");
    Tap("title");
    Type("!");
    // Leaving with back is enough to store the title in the loaded database; nothing is submitted
    // here.
    Tap("back");
    ExpectUi("Tools.SearchToolUI");
    EXPECT_EQ(Service<EditorManager>().Cmd().GetCategory("ID_AN_001")->publicName->en, "Farm animals!");
}

TEST(EditorCredentialsTest, OnlyTheSetUserWithThePasswordOfTheHashGetsIn) {
    EXPECT_TRUE(EditorCredentials::Accepts("content", "vorn-editor"));
    // Tabs and blanks around the password are dropped, but the user name on the next line gets no
    // such treatment.
    EXPECT_TRUE(EditorCredentials::Accepts("content", "\tvorn-editor  "));
    EXPECT_FALSE(EditorCredentials::Accepts("content ", "vorn-editor"));
    EXPECT_FALSE(EditorCredentials::Accepts("content", "vorn-edito"));
    EXPECT_FALSE(EditorCredentials::Accepts("", ""));

    // An unset hash lets nobody in, whatever is typed.
    setenv("PLINKARY_EDITOR_PASSWORD_HASH", "", 1);
    EXPECT_FALSE(EditorCredentials::Accepts("content", ""));
    EXPECT_FALSE(EditorCredentials::Accepts("content", "vorn-editor"));
    // Removed again so that later tests in the same process do not run with an empty hash.
    unsetenv("PLINKARY_EDITOR_PASSWORD_HASH");

    // The 34 characters are the scheme (13), the round count (6), the salt (12) and three
    // separators. The digest after them is not compared.
    EXPECT_EQ(EditorCredentials::HashPassword("vorn-editor", "c47e9d1a0b3f", 120000).substr(0, 34),
              "pbkdf2-sha256$120000$c47e9d1a0b3f$");
}

} // namespace
} // namespace plinkary
