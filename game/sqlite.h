#pragma once

// A small wrapper of SQLite's C API for the season file: a connection, statements prepared
// once and stepped many times, and every failure turned into an SqlError that keeps SQLite's
// code, so the season can tell the player what happened in the game's own words.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace korvax::game::sql {

class SqlError : public std::runtime_error {
public:
    SqlError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
    // A file found damaged by the game's own checks, as SQLite would report it.
    static SqlError damagedFile(const std::string& what);
    // SQLite's primary result code (SQLITE_CORRUPT, SQLITE_FULL ...).
    int code() const { return code_ & 0xff; }
    // The file is no database, or a damaged one.
    bool damaged() const;
    // Another connection holds the file.
    bool busy() const;

private:
    int code_;
};

class Statement;

class Database {
public:
    // Opens the file, creating it unless readOnly; throws SqlError.
    Database(const std::string& utf8Path, bool readOnly);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs statements that return no rows.
    void exec(std::string_view sql);
    // A single integer: the first column of the first row, 0 without a row.
    std::int64_t integer(std::string_view sql);
    // Copies the whole database into a new file there (SQLite's backup API), replacing it.
    void backUpTo(const std::string& utf8Path);
    bool readOnly() const;
    // The row id of the last row inserted.
    std::int64_t lastRow();

    sqlite3* handle() { return db_; }

private:
    sqlite3* db_ = nullptr;
};

class Statement {
public:
    Statement(Database& db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, double value);
    Statement& bind(int index, std::string_view text);
    Statement& bindBytes(int index, std::string_view bytes);
    // True while there is a row; false when done. Throws SqlError.
    bool step();
    // Steps once to the end and makes the statement ready again.
    void run();
    void reset();

    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;
    std::string bytes(int column) const;

private:
    Database& db_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace korvax::game::sql
