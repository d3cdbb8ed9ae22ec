/*
 * Backs the in-memory store with a SQLite file. The constructor opens the file and loads its rows
 * into memory; reads are then served from there. flush() writes the keys listed in dirty_ in one
 * transaction. A damaged file is moved aside and replaced by a new one, while a file that merely
 * cannot be read is left in place.
 */
#include "engine/io/SqliteStore.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// These numbers are stored in the type column and must equal the indexes of the alternatives in
// Value, because write() stores v.index().
enum Type { kBool, kInt, kFloat, kString };
// The synchronous setting belongs to the connection, not the file, so it has to be run again after
// each open.
constexpr const char* kSchema =
    "PRAGMA synchronous=FULL; CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, type INTEGER, value)";
}  // namespace

SqliteStore::SqliteStore(const std::string& folder) : path_(folder + "/store.sqlite") {
    std::error_code error;
    // A failure is not handled here; it shows when open() cannot create the file.
    fs::create_directories(folder, error);
    if (!open()) {
        reportOnce("cannot open the store");
        return;
    }
    Health health = readAll();
    if (health == Health::Unreadable) {
        reportOnce("cannot read the store");
    }
    // Only real damage justifies replacing the file: one that is just locked by another process
    // still holds good data.
    if (health != Health::Damaged) {
        return;
    }
    moveAside();
    // The path is free again, so open() creates an empty database and readAll() gives it the
    // schema.
    if (!open() || readAll() != Health::Good) {
        reportOnce("cannot open the store");
    }
}

SqliteStore::~SqliteStore() {
    if (db_) {
        sqlite3_close(db_);
    }
}

bool SqliteStore::open() {
    if (db_) {
        sqlite3_close(db_);
    }
    db_ = nullptr;
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // SQLite can hand out a handle even when opening fails, and it must be closed; closing
        // null does nothing.
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    // Waits up to two seconds for another connection's lock before a call fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    return true;
}

SqliteStore::Health SqliteStore::verdict() const {
    // Reads the connection's latest error, so it must be asked before another call replaces it.
    int code = sqlite3_errcode(db_);
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB ? Health::Damaged : Health::Unreadable;
}

SqliteStore::Health SqliteStore::readAll() {
    sqlite3_stmt* check = nullptr;
    // Opening does not read the content, so a file that is no database is first noticed here.
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK ||
        sqlite3_step(check) != SQLITE_ROW) {
        sqlite3_finalize(check);
        return verdict();
    }
    // The text belongs to the statement and must be compared before the finalize.
    bool healthy = std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!healthy) {
        return Health::Damaged;
    }
    // A read-only folder refuses the schema but the content still reads.
    sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM store", -1, &rows, nullptr) != SQLITE_OK) {
        sqlite3_finalize(rows);
        return verdict();
    }
    while (sqlite3_step(rows) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
        switch (sqlite3_column_int(rows, 1)) {
            case kBool:
                load(key, sqlite3_column_int(rows, 2) != 0);
                break;
            case kInt:
                load(key, sqlite3_column_int(rows, 2));
                break;
            case kFloat:
                load(key, float(sqlite3_column_double(rows, 2)));
                break;
            // An unknown type number is read as a string, and a null value as an empty one.
            default: {
                auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, 2));
                load(key, std::string(text ? text : ""));
            }
        }
    }
    // The loop ends on an error as well as on the last row; the code tells them apart and is taken
    // before finalize can change it.
    int code = sqlite3_errcode(db_);
    Health health = code == SQLITE_DONE || code == SQLITE_OK || code == SQLITE_ROW ? Health::Good : verdict();
    sqlite3_finalize(rows);
    return health;
}

void SqliteStore::moveAside() {
    if (db_) {
        // Closed before the rename, so that no connection keeps using the file under its new name.
        sqlite3_close(db_);
    }
    db_ = nullptr;
    movedAside_ = path_ + ".damaged-" + std::to_string(wallClockMs());
    std::error_code error;
    fs::rename(path_, movedAside_, error);
    // A leftover journal would otherwise be taken for that of the new database at the same path.
    fs::remove(path_ + "-journal", error);
    logWarning("the store was damaged: moved aside to {}; starting with the defaults", movedAside_);
}

void SqliteStore::reportOnce(const std::string& what) {
    // One flag serves opening, reading and writing: after a failed open, failing flushes stay
    // silent in the log but still return false.
    if (reported_) {
        return;
    }
    reported_ = true;
    logError("{} ({}): play goes on, but progress may not be kept", what, path_);
}

bool SqliteStore::flush() {
    // With nothing to write this succeeds even without a database.
    if (dirty_.empty()) {
        return true;
    }
    if (db_ && write()) {
        // Cleared only after a commit, so the keys of a failed write are tried again by the next
        // flush.
        dirty_.clear();
        return true;
    }
    reportOnce("cannot write the store");
    return false;
}

bool SqliteStore::write() {
    // Takes the write lock at the start, so a busy database is found before any row is touched.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return false;
    }
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* drop = nullptr;
    bool ok = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO store VALUES(?, ?, ?)", -1, &put, nullptr) ==
                  SQLITE_OK &&
              sqlite3_prepare_v2(db_, "DELETE FROM store WHERE key = ?", -1, &drop, nullptr) == SQLITE_OK;
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
        auto found = values().find(*it);
        // A dirty key that is no longer in memory was removed, so its row is deleted; otherwise
        // the row is replaced with the current value.
        sqlite3_stmt* s = found == values().end() ? drop : put;
        // A statement that has been stepped must be reset before it can be bound again.
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, it->c_str(), int(it->size()), SQLITE_TRANSIENT);
        if (found != values().end()) {
            const Value& v = found->second;
            sqlite3_bind_int(s, 2, int(v.index()));
            if (auto* b = std::get_if<bool>(&v)) {
                sqlite3_bind_int(s, 3, *b);
            }
            if (auto* i = std::get_if<int>(&v)) {
                sqlite3_bind_int(s, 3, *i);
            }
            if (auto* f = std::get_if<float>(&v)) {
                sqlite3_bind_double(s, 3, *f);
            }
            if (auto* t = std::get_if<std::string>(&v)) {
                sqlite3_bind_text(s, 3, t->c_str(), int(t->size()), SQLITE_TRANSIENT);
            }
        }
        ok = sqlite3_step(s) == SQLITE_DONE;
    }
    // Finalizing null is harmless, which covers a failed prepare; both statements are finished
    // before the commit.
    sqlite3_finalize(put);
    sqlite3_finalize(drop);
    ok = ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        // Undoes the rows already put, so the file keeps its earlier state as a whole.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return ok;
}

}  // namespace engine
