#pragma once

#include "foundation/json/JsonFwd.h"
#include "foundation/json/RecordSlots.h"

#include <memory>
#include <string_view>

namespace plinkary {

struct DatabaseSchema;

/// Holds every configuration table of the game: `_database->Get<MatchConfig>()`.
///
/// The built-in tables come first, the manifest replaces some of them, and remote overrides then change single
/// tables in place. So a table may be kept, but the records and lists inside it should be read anew.
class PVGameDatabase final : public std::enable_shared_from_this<PVGameDatabase> {
public:
    /// How tables are written in the manifest and in remote overrides.
    static constexpr JsonOptions ConfigurationJson{.filter = MemberFilter::IgnoreSO, .enumsAsNames = true};

    /// A database without tables. The schema must outlive it.
    explicit PVGameDatabase(const DatabaseSchema& schema);

    /// Reads the database asset that the build makes. Throws JsonError, naming the table and the key, at any flaw.
    static std::shared_ptr<PVGameDatabase> ReadBuiltIn(const DatabaseSchema& schema, std::string_view json);
    /// The same from the parsed text, which the caller may then free where it pleases.
    static std::shared_ptr<PVGameDatabase> ReadBuiltInDocument(const DatabaseSchema& schema, const Json& document);
    /// Reads the tables that a manifest carries. One that cannot be read is logged and left out. Null for no text.
    static std::shared_ptr<PVGameDatabase> ReadManifest(const DatabaseSchema& schema, std::string_view json);

    /// The live database; null until start-up has built it.
    static PVGameDatabase* Instance();

    /// Never null in the live database.
    template <class Table>
    std::shared_ptr<Table> Get() const {
        return _tables.Get<Table>();
    }

    /// Replaces a table; false when the schema has none of that type.
    template <class Table>
    bool Set(std::shared_ptr<Table> table) {
        return _tables.Set(std::move(table));
    }

    /// The tables by key, for code that works on any of them.
    RecordSlots& Tables() { return _tables; }

    /// Takes over the manifest's tables, post-processes and becomes the live database. Null does nothing.
    void FetchFromManifest(const PVGameDatabase* manifestDatabase);
    /// A step that throws is logged, and the others still run.
    void PostProcessConfig();

private:
    void ReadTable(std::size_t index, const Json& table, const JsonOptions& options);

    const DatabaseSchema& _schema;
    RecordSlots _tables;
};

} // namespace plinkary
