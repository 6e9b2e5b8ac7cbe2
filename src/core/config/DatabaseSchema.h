#pragma once

#include "core/config/BaseDataTable.h"
#include "foundation/json/Serializer.h"

namespace plinkary {

class PVGameDatabase;

/// One table of the configuration database. Its key names it in assets/config/, the manifest and remote overrides.
struct TableDefinition {
    RecordSlot slot;
    bool takenFromManifest = false;
};

/// A table that the manifest never carries.
template <std::derived_from<BaseDataTable> Table>
TableDefinition BuiltIn(std::string key) {
    return {SlotOf<Table>(std::move(key), /*inJson=*/false)};
}

/// A table that the manifest's copy replaces.
template <std::derived_from<BaseDataTable> Table>
TableDefinition FromManifest(std::string key) {
    return {SlotOf<Table>(std::move(key)), /*takenFromManifest=*/true};
}

/// A table that the manifest may carry, but whose built-in values stay.
template <std::derived_from<BaseDataTable> Table>
TableDefinition IgnoredInManifest(std::string key) {
    return {SlotOf<Table>(std::move(key))};
}

/// What a configuration database consists of. The game's own is in app/, which sees the tables of every floor.
struct DatabaseSchema {
    std::vector<TableDefinition> tables;
    /// Rebuild what tables derive from each other. They run in order, and must bear being run again.
    std::vector<void (*)(PVGameDatabase&)> postProcessors;
};

} // namespace plinkary
