#include "foundation/text/EnumNames.h"

#include "foundation/text/Strings.h"

#include <algorithm>

namespace plinkary {

std::optional<std::string_view> FindEnumName(EnumEntries entries, std::int64_t value) {
    const auto entry = std::ranges::find(entries, value, &EnumEntry::value);
    return entry == entries.end() ? std::nullopt : std::optional(entry->name);
}

std::optional<std::int64_t> FindEnumValue(EnumEntries entries, std::string_view name) {
    auto entry = std::ranges::find(entries, name, &EnumEntry::name);
    if (entry == entries.end()) {
        entry = std::ranges::find_if(entries, [&](const EnumEntry& other) { return EqualsNoCase(other.name, name); });
    }
    return entry == entries.end() ? std::nullopt : std::optional(entry->value);
}

} // namespace plinkary
