/*
 * Wraps SQLite connections and prepared statements so that their handles are released by
 * destructors. Errors are remembered rather than thrown: a statement that failed to prepare or
 * bind makes Step return false, so calls can be chained and the outcome checked once through Run
 * or Done. The query helpers read the first column of the first row and give none if it is missing
 * or of another type.
 */
#include "services/SqliteDatabase.h"

#include <sqlite3.h>

#include <utility>

namespace tessera::services {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    // The length is passed along, so the text needs no ending zero. On failure the statement stays
    // null, which Bind, Step and Reset check for.
    if (!db || sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement); }

// Indexes start at 1. SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go
// away before Step.
SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    if (statement &&
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
        bindFailed = true;
    }
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t number) {
    if (statement && sqlite3_bind_int64(statement, index, number) != SQLITE_OK) bindFailed = true;
    return *this;
}

bool SqliteStatement::Step() {
    // After a failed bind the statement must not run, or the parameter would go in as NULL. A
    // finished one is stopped too, since stepping it again could start it over.
    if (!statement || bindFailed || done) return false;
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) return true;
    done = result == SQLITE_DONE;
    if (!done) bindFailed = true;  // an error ends the statement for good
    return false;
}

bool SqliteStatement::Run() {
    while (Step()) {
    }
    return done;
}

void SqliteStatement::Reset() {
    if (!statement) return;
    // sqlite3_reset keeps the old values, so they are cleared separately; a parameter not bound
    // again is then NULL.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    done = false;
    bindFailed = false;
}

// Needs a row from Step, and should be asked before Text, which may convert the value. Columns
// count from 0.
bool SqliteStatement::IsText(int column) const { return sqlite3_column_type(statement, column) == SQLITE_TEXT; }

bool SqliteStatement::IsInteger(int column) const { return sqlite3_column_type(statement, column) == SQLITE_INTEGER; }

std::string SqliteStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The size is asked after the text, so it fits the UTF-8 form, and zeros inside the text are
    // kept. NULL gives an empty string.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

int64_t SqliteStatement::Integer(int column) const { return sqlite3_column_int64(statement, column); }

// Statements must be destroyed first: sqlite3_close refuses to close a connection that still has
// any.
SqliteDatabase::~SqliteDatabase() { sqlite3_close(db); }

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept : db(std::exchange(other.db, nullptr)) {}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept {
    if (this != &other) {
        sqlite3_close(db);
        db = std::exchange(other.db, nullptr);
    }
    return *this;
}

std::optional<SqliteDatabase> SqliteDatabase::Open(const std::string& path, bool create) {
    SqliteDatabase database;
    // NOMUTEX leaves out the connection's own lock, so two threads must not use it at the same
    // time.
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    // SQLite may hand out a handle even when opening fails; the local database closes it on
    // return.
    if (sqlite3_open_v2(path.c_str(), &database.db, flags, nullptr) != SQLITE_OK) return std::nullopt;
    sqlite3_extended_result_codes(database.db, 1);
    // Another program reading the file (a backup) is waited for briefly instead of failing.
    sqlite3_busy_timeout(database.db, 2000);
    return database;
}

bool SqliteDatabase::Execute(std::string_view sql) {
    const std::string text(sql);
    return db && sqlite3_exec(db, text.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<int64_t> SqliteDatabase::QueryInteger(std::string_view sql) {
    SqliteStatement statement(db, sql);
    if (!statement.Step() || !statement.IsInteger(0)) return std::nullopt;
    return statement.Integer(0);
}

std::optional<std::string> SqliteDatabase::QueryText(std::string_view sql) {
    SqliteStatement statement(db, sql);
    if (!statement.Step() || !statement.IsText(0)) return std::nullopt;
    return statement.Text(0);
}

bool SqliteDatabase::IsReadOnly() const { return db && sqlite3_db_readonly(db, "main") == 1; }

bool SqliteDatabase::LastFailedBusy() const {
    if (!db) return false;
    // Extended codes are on, so the low byte is taken to get the basic one: 517, a kind of busy,
    // becomes 5, SQLITE_BUSY.
    const int code = sqlite3_errcode(db) & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

void SqliteDatabase::SetBusyTimeout(std::chrono::milliseconds wait) {
    if (db) sqlite3_busy_timeout(db, static_cast<int>(wait.count()));
}

std::string SqliteDatabase::LastError() const { return db ? sqlite3_errmsg(db) : "no database"; }

}  // namespace tessera::services
