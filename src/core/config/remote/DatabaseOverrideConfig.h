#pragma once

#include <string_view>

namespace plinkary {

class PVGameDatabase;

namespace DatabaseOverrideConfig {

/// Writes the members that `value` has into the table named `key`, which stays the same object. A key that names no
/// table does nothing. Throws JsonError, with the table untouched, when the value does not fit it.
void OverrideConfig(PVGameDatabase& database, std::string_view key, std::string_view value);

} // namespace DatabaseOverrideConfig

} // namespace plinkary
