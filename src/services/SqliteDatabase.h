#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tessera::services {

// A prepared statement. Values always go in through Bind; SQL text is fixed.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool IsValid() const { return statement != nullptr; }

    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, int64_t number);

    // True while a row is ready; Done() tells a finished statement from an error.
    bool Step();
    bool Done() const { return done; }
    // Runs a statement that returns no rows; true on success.
    bool Run();
    // Ready to run again with new values.
    void Reset();

    bool IsText(int column) const;
    bool IsInteger(int column) const;
    std::string Text(int column) const;
    int64_t Integer(int column) const;

private:
    sqlite3_stmt* statement = nullptr;
    bool done = false;
    bool bindFailed = false;
};

// One open database file.
class SqliteDatabase {
public:
    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(SqliteDatabase&& other) noexcept;
    SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;

    // Opens (creating if asked) the file; ":memory:" for a database with no file.
    static std::optional<SqliteDatabase> Open(const std::string& path, bool create);

    sqlite3* Handle() const { return db; }
    // SQLite opens a file it may not write read-only, without a word.
    bool IsReadOnly() const;
    // The last error, for telling a parent why a save failed.
    std::string LastError() const;
    // Whether the last call failed because another connection holds the file:
    // a store in use is not a damaged one.
    bool LastFailedBusy() const;
    // How long a call waits for another connection to let go before it fails.
    void SetBusyTimeout(std::chrono::milliseconds wait);
    // Fixed SQL only (schema, pragmas, transactions): nothing from outside.
    bool Execute(std::string_view sql);
    std::optional<int64_t> QueryInteger(std::string_view sql);
    std::optional<std::string> QueryText(std::string_view sql);

private:
    sqlite3* db = nullptr;
};

}  // namespace tessera::services
