#pragma once

namespace plinkary {

struct DatabaseSchema;

/// The tables of the game's configuration database, and their post-processing.
const DatabaseSchema& GameDatabaseSchema();

} // namespace plinkary
