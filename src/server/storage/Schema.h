#pragma once

namespace plinkary::server {

class Database;

/// Creates whichever of the backend's tables are missing.
void CreateBackendTables(Database& database);

} // namespace plinkary::server
