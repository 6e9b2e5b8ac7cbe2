/*
 * Builds databases from JSON text and makes one of them live. The built-in document must fill
 * every table, while a manifest may carry just some and leave the others null. FetchFromManifest
 * lays the manifest's tables over those already held, runs the post-processors and publishes the
 * database through Locator. Slots and schema share one index order, which the methods use to get
 * from a key to both the slot and its definition.
 */
#include "core/config/PVGameDatabase.h"

#include "core/config/DatabaseSchema.h"
#include "core/state/Locator.h"
#include "engine/Engine.h"
#include "foundation/Log.h"
#include "foundation/json/Json.h"

namespace plinkary {
namespace {

// Keeps the schema's order and leaves no table out, so that an index into `_tables` also fits
// `_schema.tables`.
std::vector<RecordSlot> SlotsOf(const DatabaseSchema& schema) {
    std::vector<RecordSlot> slots;
    for (const TableDefinition& table : schema.tables) {
        slots.push_back(table.slot);
    }
    return slots;
}

} // namespace

PVGameDatabase::PVGameDatabase(const DatabaseSchema& schema) : _schema(schema), _tables(SlotsOf(schema)) {}

std::shared_ptr<PVGameDatabase> PVGameDatabase::ReadBuiltIn(const DatabaseSchema& schema, std::string_view json) {
    return ReadBuiltInDocument(schema, ParseJson(json));
}

std::shared_ptr<PVGameDatabase> PVGameDatabase::ReadBuiltInDocument(const DatabaseSchema& schema,
                                                                    const Json& document) {
    auto database = std::make_shared<PVGameDatabase>(schema);
    // One set of references serves the whole document, so a later table can point at what an
    // earlier one defined.
    JsonReferences references;
    // In the document's order, which puts each table after those it refers to.
    for (const auto& [key, table] : document.items()) {
        const auto index = database->_tables.IndexOf(key);
        if (!index) {
            throw JsonError(key + ": there is no such table");
        }
        database->ReadTable(*index, table, {.strict = true, .references = &references});
    }
    // A key absent from the document leaves its slot null, which the loop above cannot notice.
    for (std::size_t index = 0; index < schema.tables.size(); ++index) {
        if (!database->_tables.At(index)) {
            throw JsonError(schema.tables[index].slot.key + ": the table is missing");
        }
    }
    return database;
}

std::shared_ptr<PVGameDatabase> PVGameDatabase::ReadManifest(const DatabaseSchema& schema, std::string_view json) {
    if (json.empty()) {
        return nullptr;
    }
    auto database = std::make_shared<PVGameDatabase>(schema);
    JsonReferences references;
    JsonOptions options = ConfigurationJson;
    options.references = &references;
    // Stands outside the try below: text that does not parse fails the whole call, while a flaw
    // inside one table costs only that table.
    const Json document = ParseJson(json);
    for (const auto& [key, table] : document.items()) {
        const auto index = database->_tables.IndexOf(key);
        // Passes over unknown keys, on which the built-in reader throws, and tables declared with
        // BuiltIn, whose slot has `inJson` false.
        if (!index || !schema.tables[*index].slot.inJson) {
            continue;
        }
        try {
            database->ReadTable(*index, table, options);
        } catch (const JsonError& error) {
            Log::Error("Manifest table ignored: {}", error.what());
        }
    }
    return database;
}

void PVGameDatabase::ReadTable(std::size_t index, const Json& table, const JsonOptions& options) {
    const RecordSlot& slot = _tables.Slot(index);
    try {
        JsonTarget{&_tables.At(index), slot.member.read}.FromValue(table, options);
    } catch (const JsonError& error) {
        throw JsonError(slot.key + ": " + error.what());
    }
}

PVGameDatabase* PVGameDatabase::Instance() {
    // The build reads the tables without an engine.
    return Engine::TryGet() ? Locator<PVGameDatabase>::Instance() : nullptr;
}

void PVGameDatabase::FetchFromManifest(const PVGameDatabase* manifestDatabase) {
    if (!manifestDatabase) {
        return;
    }
    for (std::size_t index = 0; index < _tables.Size(); ++index) {
        const auto& table = manifestDatabase->_tables.At(index);
        // A null entry means that the manifest brought no such table, so the present one stays. A
        // table declared with IgnoredInManifest is read but not taken over.
        if (table && _schema.tables[index].takenFromManifest) {
            _tables.At(index) = table;
        }
    }
    // Comes before the database goes live, so that code reaching it through Instance finds derived
    // values that match the new tables.
    PostProcessConfig();
    // A shared_ptr must already own this database, as the Read functions arrange; otherwise
    // shared_from_this throws.
    Locator<PVGameDatabase>::Set(shared_from_this());
}

void PVGameDatabase::PostProcessConfig() {
    for (const auto postProcess : _schema.postProcessors) {
        try {
            postProcess(*this);
        } catch (...) {
            Log::CurrentException();
        }
    }
}

} // namespace plinkary
