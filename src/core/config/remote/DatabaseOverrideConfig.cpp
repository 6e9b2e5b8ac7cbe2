#include "core/config/remote/DatabaseOverrideConfig.h"

#include "core/config/PVGameDatabase.h"

namespace plinkary {

void DatabaseOverrideConfig::OverrideConfig(PVGameDatabase& database, std::string_view key, std::string_view value) {
    RecordSlots& tables = database.Tables();
    const auto index = tables.IndexOf(key);
    if (!index) {
        return;
    }
    // A blank table takes the value first, so that a flaw halfway cannot leave the live one half changed.
    RecordSlots rehearsal({tables.Slot(*index)});
    rehearsal.Create(0);
    rehearsal.Populate(0, value, PVGameDatabase::ConfigurationJson);

    tables.Populate(*index, value, PVGameDatabase::ConfigurationJson);
}

} // namespace plinkary
