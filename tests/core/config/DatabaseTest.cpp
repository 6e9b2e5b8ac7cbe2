/*
 * Checks the three ways a table gets its values: the built-in JSON, a manifest merged over it and
 * an override by table name. Merge reads a manifest against the sample schema and hands the result
 * to the database, after which the derived caption follows the new version. Expected values such
 * as 7 and 20 are to be read against the JSON in BuiltInDatabase.
 */
#include "core/config/SampleDatabase.h"
#include "core/config/remote/DatabaseOverrideConfig.h"
#include "engine/Engine.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

using DatabaseOverrideConfig::OverrideConfig;
using sample::Posters;

struct DatabaseTest : testing::Test {
    void Merge(std::string_view manifest) {
        // ReadManifest's result is a temporary that lives to the end of this statement, so the raw
        // pointer holds for this call only.
        database->FetchFromManifest(PVGameDatabase::ReadManifest(sample::schema, manifest).get());
    }

    Engine engine;
    std::shared_ptr<PVGameDatabase> database = sample::BuiltInDatabase();
};

TEST_F(DatabaseTest, TheManifestReplacesOnlyTheTablesThatAreTakenFromIt) {
    // An empty manifest does not make the database the shared instance; the merge below does.
    Merge("");
    EXPECT_EQ(PVGameDatabase::Instance(), nullptr);

    // The new multiplayerConfig names only a version, so challengeTimeOut becomes 20 instead of
    // the built-in 7: the table is replaced, not merged member by member. The empty
    // playerSkillsConfig and posters change nothing, and the unknown "qa" is passed over.
    Merge(R"({"multiplayerConfig": {"version": "2"}, "playerSkillsConfig": {}, "posters": {}, "qa": 1})");

    EXPECT_EQ(PVGameDatabase::Instance(), database.get());
    EXPECT_EQ(database->Get<MultiplayerConfig>()->challengeTimeOut, 20);
    EXPECT_EQ(database->Get<PlayerSkillsConfig>()->roundsUsedToUpdate, 20);
    EXPECT_EQ(database->Get<Posters>()->looks.size(), 1u);
    EXPECT_EQ(database->Get<Posters>()->caption, "v2");
}

TEST_F(DatabaseTest, ATableThatTheManifestLacksOrSpoilsStaysBuiltIn) {
    // An absent or null table is silent. An array in place of an object and a bundle name that
    // climbs out of its folder are logged, hence the count of 2.
    for (const char* manifest : {"{}", R"({"gameDatabaseConfig": null})", R"({"gameDatabaseConfig": [1]})",
                                 R"({"gameDatabaseConfig": {"assetBundleName": "../saves"}})"}) {
        Merge(manifest);
        EXPECT_EQ(database->Get<GameDatabaseConfig>()->assetBundleName, "database") << manifest;
    }
    EXPECT_EQ(TestLog::Count("Manifest table ignored: gameDatabaseConfig"), 2);
}

TEST_F(DatabaseTest, AFlawInTheBuiltInTablesIsNamed) {
    // Each message starts with the table and, where there is one, the path to the member, down to
    // the index in a list. The last case gives posters alone, so the next table of the schema is
    // the one reported.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"multiplayerConfig": {"rankDefinition": [{"round": "1"}]}})",
         "multiplayerConfig: rankDefinition[0].round"},
        {R"({"multiplayerConfig": {"verison": "1"}})", "multiplayerConfig: verison"},
        {R"({"poster": {}})", "poster: there is no such table"},
        {R"({"posters": {}})", "gameDatabaseConfig: the table is missing"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { PVGameDatabase::ReadBuiltIn(sample::schema, json); },
                    testing::ThrowsMessage<JsonError>(testing::StartsWith(message)));
    }
}

TEST_F(DatabaseTest, AnOverrideChangesTheSameTableWhollyOrNotAtAll) {
    // Taken before the overrides and read after them, so the checks hold only if the object is
    // changed in place.
    const auto table = database->Get<MultiplayerConfig>();

    OverrideConfig(*database, "multiplayerConfig", R"({"rankDefinition": [{"round": 4}]})");
    // The capital M makes this another name, so the version stays "1". The third override fails at
    // challengeTimeOut, and the valid version before it must not stick either.
    OverrideConfig(*database, "MultiplayerConfig", R"({"version": "2"})");
    EXPECT_THROW(OverrideConfig(*database, "multiplayerConfig", R"({"version": "3", "challengeTimeOut": []})"),
                 JsonError);

    ASSERT_EQ(table->rankDefinition.size(), 1u);
    EXPECT_EQ(table->rankDefinition[0].round, 4);
    EXPECT_EQ(table->version, "1");
    EXPECT_EQ(table->challengeTimeOut, 7);
}

TEST_F(DatabaseTest, PolymorphicValuesAreReadByTheirFullTypeNameAndMayBeShared) {
    // The second entry shares the object with $id "a". Nothing has the id "b", so that entry makes
    // a new object from its $type.
    OverrideConfig(*database, "posters", R"({"looks": [
        {"type": "Sample.Striped", "$id": "a", "stripes": 3}, {"$ref": "a"}, {"$ref": "b", "$type": "Sample.Striped"}]})");
    EXPECT_THROW(OverrideConfig(*database, "posters", R"({"looks": [{"$type": "Striped"}]})"), JsonError);

    const auto& looks = database->Get<Posters>()->looks;
    ASSERT_EQ(looks.size(), 3u);
    // Shared pointers compare by address, so this tests identity, not equal contents.
    EXPECT_EQ(looks[0], looks[1]);
    EXPECT_NE(looks[0], looks[2]);
    EXPECT_EQ(Serialize(looks[0], PVGameDatabase::ConfigurationJson), R"({"$type":"Sample.Striped","stripes":3})");
}

} // namespace
} // namespace plinkary
