/*
 * Runs SQL on one SQLite connection and hands results back as JSON. Queries go through Rows, which
 * takes a statement from the cache behind Prepare, binds the values, steps to the end and resets
 * it; Row, Exists and Execute only look at the outcome. Scripts use neither the cache nor bound
 * values. Failures to open, prepare, bind or step end in Check, which throws. A Transaction covers
 * whatever runs on its connection between BEGIN and COMMIT or ROLLBACK.
 */
#include "server/storage/Database.h"

#include <cerrno>

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>

namespace plinkary::server {
namespace {

constexpr int busyTimeoutMilliseconds = 5000;

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::nullptr_t) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(Instant time) const { return (*this)(time.time_since_epoch().count()); }
    int operator()(std::string_view text) const {
        // SQLITE_STATIC makes SQLite keep this pointer instead of copying, so the text must live
        // until Reset has cleared the bindings, which happens before Rows returns.
        return sqlite3_bind_text64(statement, index, Start(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(Blob blob) const {
        return sqlite3_bind_blob64(statement, index, Start(blob.bytes), blob.bytes.size(), SQLITE_STATIC);
    }

    // A null pointer would bind NULL instead of an empty value.
    static const char* Start(std::string_view bytes) { return bytes.empty() ? "" : bytes.data(); }
};

/// Releases a statement's locks, and its pointers into the caller's values.
struct Reset {
    void operator()(sqlite3_stmt* statement) const {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

Json ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return nullptr;
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    default:
        // A REAL lands here too: SQLite converts it to text, so 1.5 arrives as the string "1.5".
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        // The length is asked for after the bytes, since fetching them may convert the value and
        // change its size.
        const std::string_view text(bytes, sqlite3_column_bytes(statement, column));
        // Only a plain table column has a declared type. An expression has none, so JSON computed
        // in a query arrives as an unparsed string.
        const char* declared = sqlite3_column_decltype(statement, column);
        return declared && std::string_view(declared) == "JSON TEXT" ? Json::parse(text) : Json(text);
    }
}

Json ReadRow(sqlite3_stmt* statement) {
    Json row = Json::object();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row[sqlite3_column_name(statement, column)] = ReadColumn(statement, column);
    }
    return row;
}

} // namespace

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // A failed open can still yield a connection. Owning it before the check lets Check read its
    // message and gets it closed when Check throws.
    _connection.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, busyTimeoutMilliseconds);
    // SQLite leaves foreign keys unenforced unless the connection asks, and cascading deletes
    // depend on them. In WAL mode, FULL syncs the log at each commit.
    ExecuteScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;");
}

Json Database::Rows(const char* sql, Values values) {
    const std::unique_ptr<sqlite3_stmt, Reset> statement(Prepare(sql));
    int index = 0;
    for (const Value& value : values) {
        // Parameters count from 1, hence the increment before use.
        Check(std::visit(Binder{statement.get(), ++index}, value));
    }

    Json rows = Json::array();
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        rows.push_back(ReadRow(statement.get()));
    }
    Check(result);
    return rows;
}

Json Database::Row(const char* sql, Values values) {
    Json rows = Rows(sql, values);
    return rows.empty() ? Json() : std::move(rows.front());
}

bool Database::Exists(const char* sql, Values values) {
    return !Rows(sql, values).empty();
}

int Database::Execute(const char* sql, Values values) {
    Rows(sql, values);
    // SQLite keeps the count of the last INSERT, UPDATE or DELETE, so after BEGIN or COMMIT this
    // is an older number. Rows changed by triggers or cascades are not counted.
    return sqlite3_changes(_connection.get());
}

void Database::ExecuteScript(const char* sql) {
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

sqlite3_stmt* Database::Prepare(const char* sql) {
    // When preparing throws, the entry stays empty and the next call with the same SQL tries
    // again.
    auto& cached = _statements[sql];
    if (!cached) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
        cached.reset(statement);
    }
    return cached.get();
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) {
        return;
    }
    std::string message = fmt::format("Database error: {}", sqlite3_errmsg(_connection.get()));
    const int error = sqlite3_system_errno(_connection.get());
    // The low byte is the primary code: an extended 778 (10 + 3 * 256) masks to 10, SQLITE_IOERR.
    if ((result & 0xFF) == SQLITE_FULL || ((result & 0xFF) == SQLITE_IOERR && (error == ENOSPC || error == EDQUOT))) {
        throw DatabaseFull(std::move(message));
    }
    throw std::runtime_error(std::move(message));
}

std::string_view TextOf(const Json& value) {
    return value.get_ref<const std::string&>();
}

Transaction::Transaction(Database& database) : _database(database) {
    // IMMEDIATE takes the write lock now, so waiting for another writer happens here and not at
    // the first write halfway through.
    _database.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (_committed) {
        return;
    }
    try {
        _database.Execute("ROLLBACK");
    } catch (const std::runtime_error&) {
        // After some errors, such as a full disk, SQLite has rolled back by itself.
    }
}

void Transaction::Commit() {
    _database.Execute("COMMIT");
    // Set only after COMMIT succeeded; if it throws, the destructor still rolls back.
    _committed = true;
}

} // namespace plinkary::server
