/*
 * Checks where the editor manager gets its database and how it stores and uploads it. A handler
 * mounted on the HTTP client plays the service, and a temporary folder holds the saved copy. Tests
 * set the reply, call Init, let some frames run and then see from the first category's id which
 * source won: the download, the saved copy or the shipped one. The version chooses between the
 * plain and the encrypted form for traffic with the service.
 */
#include "tools/editor/EditorManager.h"

#include "engine/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Folders.h"
#include "foundation/crypto/SimpleCryptoHelper.h"
#include "foundation/files/Files.h"
#include "foundation/files/TemporaryFolder.h"
#include "foundation/json/Serializer.h"
#include "foundation/text/Strings.h"
#include "round/categories/CategoryDB.h"
#include "tools/editor/DownloadHandle.h"
#include "tools/editor/WebGlConstants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plinkary {
namespace {

// Makes a serialised database with a single category, whose id serves as a mark of where a loaded
// copy came from.
std::string DatabaseWith(const std::string& id) {
    CategoryDB database;
    database.categories.push_back(std::make_shared<Category>());
    database.categories.back()->id = id;
    return Serialize(database);
}

/// The editor against a stand-in of the editor service that answers downloads with `published`.
class EditorManagerTest : public testing::Test, public Owner {
protected:
    EditorManagerTest() {
        // Has to happen before a test saves or calls Init, so that the files land in the temporary
        // folder.
        Folders::SetPersistentData(folder.Path());
        // The handler reads `published` when a request arrives, so a test can change the reply
        // between two downloads.
        HttpClient::Get().Mount("plinkary.invalid", [this](const HttpRequest& request) {
            if (request.Path().ends_with("/upload")) {
                uploads.push_back(request.body);
                return HttpResponse{.status = 200, .body = "ok"};
            }
            return published;
        });
        editor->SetVersion("2.0.2");
    }

    // Downloads need frames to finish. Ten steps of 0.05 seconds give them half a second of game
    // time without real waiting.
    void Settle() {
        for (int frame = 0; frame < 10; ++frame) {
            engine.Step(0.05s);
        }
    }

    // Gives an empty text both when no database is loaded and when it has no categories.
    std::string LoadedId() const {
        return editor->Database() && !editor->Database()->categories.empty() ? editor->Database()->categories[0]->id
                                                                             : "";
    }

    std::string SavedCopy() const { return EditorManager::Load(EditorManager::saveKey); }

    Engine engine;
    TemporaryFolder folder;
    // Downloads fail until a test sets a reply, which leaves the saved or the shipped copy.
    HttpResponse published{.status = 404};
    std::vector<std::string> uploads;
    // The shipped copy is handed over encrypted, unlike the saved one, which may be plain.
    std::shared_ptr<EditorManager> editor =
        std::make_shared<EditorManager>(SimpleCryptoHelper::Encrypt(DatabaseWith("shipped")));
};

TEST_F(EditorManagerTest, ADownloadIsReadInTheVersionsFormAndThenKept) {
    published = {.status = 200, .body = DatabaseWith("plain")};
    editor->Init(false);
    Settle();
    EXPECT_EQ(LoadedId(), "plain");
    // The body is saved just as it was received, so after the second download the saved copy is
    // encrypted.
    EXPECT_EQ(SavedCopy(), published.body);

    editor->SetVersion("3.1");
    published.body = SimpleCryptoHelper::Encrypt(DatabaseWith("ciphered"));
    // Passing true fetches a new download even though the first one has already been saved.
    editor->Init(true);
    Settle();
    EXPECT_EQ(LoadedId(), "ciphered");
    EXPECT_EQ(SavedCopy(), published.body);
}

TEST_F(EditorManagerTest, AFailedOrUnreadableDownloadKeepsTheSavedEdits) {
    published = {.status = 200, .body = DatabaseWith("server")};
    editor->Init(false);
    Settle();
    // After this the service still offers "server", so "edited" can only come from the editor's
    // own copy.
    editor->Database()->categories[0]->id = "edited";
    editor->SaveDB();

    // The first reply reports success but is no database. It has to be read before it may replace
    // anything, since the status alone would let it overwrite the edits.
    for (const HttpResponse& reply : {HttpResponse{.status = 200, .body = "<html>proxy error</html>"},
                                      HttpResponse{.status = 503}, HttpResponse{}}) {
        published = reply;
        editor->Init(true);
        Settle();
        EXPECT_EQ(LoadedId(), "edited") << reply.status;
        EXPECT_TRUE(Contains(SavedCopy(), "edited"));
    }
}

TEST_F(EditorManagerTest, WithNothingReadableTheShippedCopyIsUsedAndStored) {
    // The saved text cannot be read and the service answers 404, so only the shipped copy remains.
    EditorManager::Save(EditorManager::saveKey, "not a database");
    editor->Init(false);
    Settle();
    EXPECT_EQ(LoadedId(), "shipped");
    EXPECT_EQ(ReadCategoryDatabase(SavedCopy())->categories[0]->id, "shipped");
}

TEST_F(EditorManagerTest, ThePlainSavedCopyIsReadBackUnderAnyVersion) {
    editor->SetVersion("3.1");
    // Downloads for version 3.1 are encrypted, yet the plain saved text must still load, so the
    // version does not decide how a saved copy is read.
    EditorManager::Save(EditorManager::saveKey, DatabaseWith("local"));
    editor->Init(false);
    Settle();
    EXPECT_EQ(LoadedId(), "local");
    EXPECT_TRUE(std::filesystem::exists(WebGlConstants::LOCAL_SAVE_PATH() / "CategoryDB.json"));
}

TEST_F(EditorManagerTest, AnUploadTravelsInTheVersionsForm) {
    published = {.status = 200, .body = DatabaseWith("plain")};
    editor->Init(false);
    Settle();
    editor->UploadCategoryDB(nullptr, nullptr);
    // The version changes before any frame has run, yet the first upload stays plain: its form is
    // settled when the upload is called.
    editor->SetVersion("3.1");
    editor->UploadCategoryDB(nullptr, nullptr);
    Settle();
    ASSERT_EQ(uploads.size(), 2U);
    // In a multipart form, an empty line separates a field's header from its value.
    EXPECT_TRUE(Contains(uploads[0], "name=\"obj\"\r\n\r\nPlinkaryVorn\r\n"));
    EXPECT_TRUE(Contains(uploads[0], editor->Cmd().ExportJson()));
    EXPECT_FALSE(Contains(uploads[1], "\"categories\""));
    // Comparing the start of the text works because encrypting the same export again gives the
    // same beginning.
    EXPECT_TRUE(Contains(uploads[1], SimpleCryptoHelper::Encrypt(editor->Cmd().ExportJson()).substr(0, 40)));
}

TEST(DownloadProgressTest, GivesMegabytesReceivedAndExpectedToTwoDecimals) {
    constexpr std::int64_t megabyte = 1024 * 1024;
    const auto [some, whole] = DownloadHandle::DownloadProgress(megabyte / 2, 3 * megabyte);
    EXPECT_EQ(some, 0.5);
    EXPECT_EQ(whole, 3.0);
    // 0.125 lies halfway and goes to the even neighbour.
    EXPECT_EQ(DownloadHandle::DownloadProgress(megabyte / 8, megabyte).first, 0.12);
    // Nothing received, or no size given: only the second number is lost.
    EXPECT_EQ(DownloadHandle::DownloadProgress(0, megabyte).first, 0.0);
    EXPECT_FALSE(std::isfinite(DownloadHandle::DownloadProgress(0, megabyte).second));
    EXPECT_FALSE(std::isfinite(DownloadHandle::DownloadProgress(megabyte, -1).second));
}

TEST_F(EditorManagerTest, AQuickDownloadReportsOnlyItsStartAndItsEnd) {
    published = {.status = 200, .body = DatabaseWith("plain")};
    std::vector<std::string> reports;
    // The fixture is itself an Owner and so can own this callback. The list is captured by
    // reference and read only after the frames have run.
    editor->StartCoroutine(DownloadHandle::Download(
        "2.0.2", nullptr, nullptr,
        {this, [&reports](const std::string& a, const std::string& b) { reports.push_back(a + "/" + b); }}));
    Settle();
    EXPECT_EQ(reports, (std::vector<std::string>{"1/2", "complete/complete"}));
}

} // namespace
} // namespace plinkary
