/*
 * A small database for the config tests, with polymorphic records and a value derived from another
 * table. The schema says which tables a manifest may replace, and BuiltInDatabase reads the
 * starting values against it. WriteCaption copies the multiplayer version into the posters, so a
 * test can tell from the caption that post-processing ran after a change.
 */
#pragma once

#include "core/config/DatabaseSchema.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/GameDatabaseConfig.h"
#include "core/config/tables/MultiplayerConfig.h"
#include "core/config/tables/PlayerSkillsConfig.h"

namespace plinkary::sample {

struct Look {
    virtual ~Look() = default;

    static void RegisterSubtypes();
    PV_RECORD(Look, ())
    PV_RECORD_TRAITS(AlwaysTagged)
};

struct Striped : Look {
    int stripes = 0;

    PV_RECORD(Striped, (Look), stripes)
};

// Defined after Striped, since registering a subtype needs its complete type.
inline void Look::RegisterSubtypes() {
    RegisterSubtype<Striped>("Sample.Striped");
}

/// A table with polymorphic records, and a value that post-processing derives from another table.
struct Posters : BaseDataTable {
    std::vector<std::shared_ptr<Look>> looks;
    // Not listed in PV_RECORD, because WriteCaption fills it.
    std::string caption;

    PV_RECORD(Posters, (BaseDataTable), looks)
};

inline void WriteCaption(PVGameDatabase& database) {
    const std::string& version = database.Get<MultiplayerConfig>()->version;
    // Lets a test make post-processing throw by publishing this version; the caption then keeps
    // its former value.
    if (version == "unusable") {
        throw std::runtime_error("no caption");
    }
    database.Get<Posters>()->caption = "v" + version;
}

// A manifest can change gameDatabaseConfig and multiplayerConfig; the other two keep their
// built-in values.
inline const DatabaseSchema schema{
    .tables = {BuiltIn<Posters>("posters"), FromManifest<GameDatabaseConfig>("gameDatabaseConfig"),
               FromManifest<MultiplayerConfig>("multiplayerConfig"),
               IgnoredInManifest<PlayerSkillsConfig>("playerSkillsConfig")},
    .postProcessors = {WriteCaption},
};

inline std::shared_ptr<PVGameDatabase> BuiltInDatabase() {
    return PVGameDatabase::ReadBuiltIn(schema, R"({
        "posters": {"looks": [{"$type": "Sample.Striped", "stripes": 1}]},
        "gameDatabaseConfig": {"assetBundleName": "database"},
        "multiplayerConfig": {"version": "1", "challengeTimeOut": 7, "rankDefinition": [{"round": 0}, {"round": 9}]},
        "playerSkillsConfig": {"roundsUsedToUpdate": 20}})");
}

} // namespace plinkary::sample
