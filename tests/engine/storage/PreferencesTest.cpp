/*
 * Checks that preferences and credentials survive on disk through kills, damaged files and refused
 * writes. Most tests change a store, let FailedWrites finish on its writing thread, then open a
 * new KeyValueStore on the same path, so that the values compared do not come from the memory of
 * the store that set them. Without WaitForWrites such a check would race the background write.
 * Steps longer than the retry interval give refused writes their second chance.
 */
#include "engine/storage/Preferences.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/storage/FailedWrites.h"
#include "engine/storage/Folders.h"
#include "foundation/files/Copies.h"
#include "support/Damage.h"

#include <gmock/gmock.h>

#include <fstream>

namespace plinkary {
namespace {

namespace fs = std::filesystem;

struct PreferencesTest : testing::Test {
    // Members are built in order, so the engine is up before the folder is asked for and before a
    // test body reaches the stores.
    Engine engine;
    fs::path file = Folders::PersistentData() / "preferences.json";
};

TEST_F(PreferencesTest, ChangesAreOnDiskByTheEndOfTheFrameWithTheirTypes) {
    auto& preferences = Preferences::Get();
    preferences.SetInt("int", -7);
    // A whole number set as a float must still read back through GetFloat, while the text below
    // needs escaping in JSON.
    preferences.SetFloat("float", 2);
    preferences.SetString("text", "é\n\"");
    preferences.SetInt("deleted", 1);
    preferences.DeleteKey("deleted");
    // Nothing calls Save here: the frame itself has to hand the changes over.
    engine.Step(16ms);
    FailedWrites::Get().WaitForWrites();

    const KeyValueStore afterKill(file);
    EXPECT_EQ(afterKill.GetInt("int"), -7);
    EXPECT_EQ(afterKill.GetFloat("float"), 2);
    EXPECT_EQ(afterKill.GetString("text"), "é\n\"");
    // A key that holds another type gives the fallback, 5, and is not converted.
    EXPECT_EQ(afterKill.GetInt("text", 5), 5);
    EXPECT_FALSE(afterKill.HasKey("deleted"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndAFailedSaveIsTriedAgain) {
    // The stream is a temporary, so the cut-off JSON is flushed and closed before Get loads it.
    std::ofstream(file) << R"({"half": )";
    auto& preferences = Preferences::Get();
    EXPECT_TRUE(fs::exists(fs::path(file).concat(".damaged")));

    preferences.SetInt("kept", 1);
    // A folder at the file's path makes the rename fail. The path is free for it because the
    // damaged file was moved away.
    fs::create_directory(file);
    // True although the write cannot land: the refusal comes later, on the writing thread.
    EXPECT_TRUE(preferences.Save());
    FailedWrites::Get().WaitForWrites();
    EXPECT_TRUE(FailedWrites::Get().HasKept());
    fs::remove(file);
    engine.Step(FailedWrites::retryInterval + 1s);
    FailedWrites::Get().WaitForWrites();
    EXPECT_FALSE(FailedWrites::Get().HasKept());
    EXPECT_EQ(KeyValueStore(file).GetInt("kept"), 1);
}

TEST_F(PreferencesTest, ADamagedFileIsMadeGoodFromItsCopy) {
    const fs::path store = file.parent_path() / "credentials.json";
    // As an earlier build left it, without a copy; read once, it gains one.
    std::ofstream(store) << R"({"installId":"5f0c-9a41","Reboot":1})";
    ASSERT_TRUE(KeyValueStore(store).Save());
    for (const Damage damage : everyDamage) {
        // A write still under way could replace the damaged bytes and hide the damage.
        FailedWrites::Get().WaitForWrites();
        Inflict(damage, store);
        {
            const KeyValueStore later(store);
            EXPECT_EQ(later.GetString("installId"), "5f0c-9a41") << NameOf(damage);
        }
        // Opening the store mended the file from its copy. Until that write lands, damaging the
        // copy would leave no good one.
        FailedWrites::Get().WaitForWrites();
        // Mended: the copy may go next.
        Inflict(damage, Files::CopyOf(store));
        const KeyValueStore mended(store);
        EXPECT_EQ(mended.GetInt("Reboot"), 1) << NameOf(damage);
    }
}

TEST_F(PreferencesTest, ASecretMovesToAPrivateFile) {
    Preferences::Get().SetString("token", "secret");
    CredentialStore::Get().MoveFromPreferences("token");

    const fs::path credentials = file.parent_path() / "credentials.json";
    FailedWrites::Get().WaitForWrites();
    EXPECT_FALSE(KeyValueStore(file).HasKey("token"));
    EXPECT_EQ(KeyValueStore(credentials).GetString("token"), "secret");
    EXPECT_EQ(fs::status(credentials).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// Were the secret's own write refused while the preferences' without it went in place, a kill would lose it.
TEST_F(PreferencesTest, ASecretLeavesThePreferencesOnlyOnceItsOwnFileHoldsIt) {
    const fs::path credentials = file.parent_path() / "credentials.json";
    Preferences::Get().SetString("token", "secret");
    Preferences::Get().Save();
    {
        // Refuses only the rename of the credentials, so a write of the preferences could still
        // land.
        const Files::ScopedFault refusing([](Files::Operation step, const fs::path& path) {
            return step == Files::Operation::Rename &&
                   path.filename().string().find("credentials") != std::string::npos;
        });
        CredentialStore::Get().MoveFromPreferences("token");
        FailedWrites::Get().WaitForWrites();
        EXPECT_EQ(KeyValueStore(file).GetString("token"), "secret");
        EXPECT_FALSE(fs::exists(credentials));
    }
    engine.Step(FailedWrites::retryInterval + 1s);
    CredentialStore::Get().MoveFromPreferences("token");
    FailedWrites::Get().WaitForWrites();
    EXPECT_FALSE(KeyValueStore(file).HasKey("token"));
    EXPECT_EQ(KeyValueStore(credentials).GetString("token"), "secret");
}

TEST_F(PreferencesTest, DeletingEveryPreferenceDeletesTheCredentialsToo) {
    CredentialStore::Get().SetString("token", "secret");
    Preferences::Get().DeleteAll();
    EXPECT_FALSE(CredentialStore::Get().HasKey("token"));
}

TEST_F(PreferencesTest, TheDeviceIdOutlastsThePreferences) {
    const std::string id = Device::Get().UniqueId();
    Preferences::Get().DeleteAll();
    // A new Device, so that the id cannot come from what the shared one holds in memory.
    EXPECT_EQ(Device().UniqueId(), id);
}

} // namespace
} // namespace plinkary
