#pragma once

#include "foundation/json/Json.h"
#include "server/ServerTime.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace plinkary::server {

/// Bytes that are not text.
struct Blob {
    std::string_view bytes;
};

/// The disk, or the database's share of it, has no room for a write. Nothing of the statement was kept.
struct DatabaseFull : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One connection to an SQLite file, for one thread at a time. Errors are thrown as `std::runtime_error`, and a write
/// refused for want of room as `DatabaseFull`.
///
/// Statements are literals and values are bound, so nothing from outside can become SQL. A row is a JSON object keyed
/// by column name, in which columns declared as `JSON TEXT` arrive parsed.
class Database {
public:
    using Value = std::variant<std::nullptr_t, std::int64_t, std::string_view, Instant, Blob>;
    using Values = std::initializer_list<Value>;

    explicit Database(const std::filesystem::path& file);

    /// An array of all rows.
    Json Rows(const char* sql, Values values = {});
    /// The first row, or null.
    Json Row(const char* sql, Values values = {});
    bool Exists(const char* sql, Values values = {});
    /// Returns the number of rows changed.
    int Execute(const char* sql, Values values = {});
    void ExecuteScript(const char* sql);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepare(const char* sql);
    void Check(int result) const;

    std::unique_ptr<sqlite3, Close> _connection;
    std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Close>> _statements;
};

/// The text that a JSON value holds, without copying it.
std::string_view TextOf(const Json& value);

/// Undoes everything done during its life, unless committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// Returns once the changes are on the disk.
    void Commit();

private:
    Database& _database;
    bool _committed = false;
};

} // namespace plinkary::server
