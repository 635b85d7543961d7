/*
 * Wraps SQLite's C API as a Database that owns one connection and Statements that borrow it,
 * turning every failing result code into an SqlError. A Statement must not outlive its Database,
 * since it keeps a reference and uses its handle for error messages. Statements are prepared once,
 * bound, stepped to the end, then reset and cleared so they can be bound again.
 */
#include "game/sqlite.h"

#include <sqlite3.h>

namespace korvax::game::sql {

namespace {

// Prefers the connection's extended code and message; with no connection it falls back to the
// given code and SQLite's generic text for it.
[[noreturn]] void fail(sqlite3* db, int code) {
    throw SqlError(sqlite3_extended_errcode(db) != 0 ? sqlite3_extended_errcode(db) : code,
                   db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

// SQLITE_DONE and SQLITE_ROW count as success here, so step results can pass through check as
// well.
void check(sqlite3* db, int code) {
    if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW) fail(db, code);
}

}  // namespace

// Uses SQLITE_CORRUPT so that damaged() treats the game's own finding like SQLite's.
SqlError SqlError::damagedFile(const std::string& what) { return {SQLITE_CORRUPT, what}; }

// code() drops the extended bits, so every extended variant of CORRUPT or NOTADB also counts as
// damaged.
bool SqlError::damaged() const { return code() == SQLITE_CORRUPT || code() == SQLITE_NOTADB; }
bool SqlError::busy() const { return code() == SQLITE_BUSY || code() == SQLITE_LOCKED; }

Database::Database(const std::string& utf8Path, bool readOnly) {
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // SQLITE_OPEN_NOFOLLOW makes the open fail when the path is a symbolic link.
    const int opened = sqlite3_open_v2(utf8Path.c_str(), &db_, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (opened != SQLITE_OK) {
        const SqlError error(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_));
        sqlite3_close(db_);
        throw error;
    }
    // Extended codes are kept in SqlError and masked back to primary codes only by code().
    sqlite3_extended_result_codes(db_, 1);
    // Nothing in a season file may run code or change how SQLite reads it: no extensions, and
    // the defensive mode that refuses writes which could corrupt the file.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

Database::~Database() { sqlite3_close(db_); }

void Database::exec(std::string_view sql) {
    const std::string text(sql);
    // A null callback discards any rows, and several statements separated by semicolons all run;
    // the copy supplies the terminating null that the view may lack.
    check(db_, sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr));
}

std::int64_t Database::integer(std::string_view sql) {
    Statement statement(*this, sql);
    return statement.step() ? statement.integer(0) : 0;
}

void Database::backUpTo(const std::string& utf8Path) {
    sqlite3* copy = nullptr;
    if (sqlite3_open_v2(utf8Path.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const SqlError error(sqlite3_extended_errcode(copy), sqlite3_errmsg(copy));
        sqlite3_close(copy);
        throw error;
    }
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
    // A page count of -1 copies every page in one step, so success shows as SQLITE_DONE.
    int stepped = backup != nullptr ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(copy);
    if (backup != nullptr) sqlite3_backup_finish(backup);
    // After finish, the destination's error code reports any failure of the backup as a whole, so
    // it replaces DONE.
    if (stepped == SQLITE_DONE) stepped = sqlite3_errcode(copy);
    const SqlError error(stepped, sqlite3_errmsg(copy));
    sqlite3_close(copy);
    if (stepped != SQLITE_OK && stepped != SQLITE_DONE) throw error;
}

std::int64_t Database::lastRow() { return sqlite3_last_insert_rowid(db_); }

// sqlite3_db_readonly returns -1 for an unknown schema name, which reads as false here.
bool Database::readOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

Statement::Statement(Database& db, std::string_view sql) : db_(db) {
    // The explicit byte length lets the view be unterminated; PERSISTENT tells SQLite the
    // statement will be reused many times.
    check(db.handle(), sqlite3_prepare_v3(db.handle(), sql.data(), static_cast<int>(sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &statement_, nullptr));
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::bind(int index, std::int64_t value) {
    check(db_.handle(), sqlite3_bind_int64(statement_, index, value));
    return *this;
}

Statement& Statement::bind(int index, double value) {
    check(db_.handle(), sqlite3_bind_double(statement_, index, value));
    return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
    check(db_.handle(),
          sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::bindBytes(int index, std::string_view bytes) {
    check(db_.handle(),
          sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT));
    return *this;
}

bool Statement::step() {
    const int stepped = sqlite3_step(statement_);
    if (stepped == SQLITE_ROW) return true;
    if (stepped == SQLITE_DONE) return false;
    // Resetting before throwing leaves the statement ready to be bound and stepped again.
    sqlite3_reset(statement_);
    fail(db_.handle(), stepped);
}

void Statement::run() {
    while (step()) {
    }
    reset();
}

void Statement::reset() {
    sqlite3_reset(statement_);
    // Clearing sets every parameter back to NULL, so no value carries over to the next use.
    sqlite3_clear_bindings(statement_);
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(statement_, column); }
double Statement::real(int column) const { return sqlite3_column_double(statement_, column); }
std::string Statement::text(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement_, column));
    // A NULL column gives a null pointer and comes back as an empty string; its size is read after
    // the text, as SQLite requires.
    return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text), size);
}

std::string Statement::bytes(int column) const {
    const auto* bytes = sqlite3_column_blob(statement_, column);
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement_, column));
    return bytes == nullptr ? std::string() : std::string(static_cast<const char*>(bytes), size);
}

}  // namespace korvax::game::sql
