/*
 * Reads the game database twice, from the local manifest and from the built-in JSON file, and
 * compares the two table by table. A second check pins which JSON tables the manifest does not
 * supply. Both walk the schema's table list, so a table added there is covered at once.
 */
#include "app/ConfigTables.h"

#include "core/config/DatabaseSchema.h"
#include "core/config/PVGameDatabase.h"
#include "engine/storage/Folders.h"
#include "foundation/files/Files.h"
#include "gameserver/manifest/Manifest.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

TEST(ConfigTables, TheShippedManifestSaysTheSameAsTheBuiltInTables) {
    const Engine engine;
    const DatabaseSchema& schema = GameDatabaseSchema();
    // The next line reads the manifest with no wait between, so the test counts on the local load
    // finishing inside this call.
    StartRoutine(Lifetime::Forever(), Manifest::Instance().LoadFromLocal());
    const auto manifest = PVGameDatabase::ReadManifest(schema, Manifest::Instance().ToJson());
    const auto builtIn =
        PVGameDatabase::ReadBuiltIn(schema, Files::Read(Folders::ReadOnlyData() / "database/PVGameDatabase.json"));

    ASSERT_NE(manifest, nullptr);
    for (std::size_t index = 0; index < schema.tables.size(); ++index) {
        const auto& options = PVGameDatabase::ConfigurationJson;
        const RecordSlot& slot = schema.tables[index].slot;
        // Both sides are written as text with the same options. A table whose slot is not in the
        // JSON must come out of the manifest as "null".
        EXPECT_EQ(manifest->Tables().Write(index, options),
                  slot.inJson ? builtIn->Tables().Write(index, options) : "null")
            << slot.key;
    }
}

TEST(ConfigTables, TheManifestMayCarryThreeTablesWithoutReplacingThem) {
    std::vector<std::string> kept;
    for (const TableDefinition& table : GameDatabaseSchema().tables) {
        if (table.slot.inJson && !table.takenFromManifest) {
            kept.push_back(table.slot.key);
        }
    }
    // ElementsAre fixes the order too, which is that of the schema.
    EXPECT_THAT(kept, testing::ElementsAre("dailyLoginBonusConfig", "addressableUploadS3Config", "playerSkillsConfig"));
}

} // namespace
} // namespace plinkary
