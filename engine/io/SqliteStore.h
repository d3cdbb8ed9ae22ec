// The durable key-value store: an SQLite file in the user's data folder, read whole at
// start and written by flush() in one transaction. A damaged file is moved aside and the
// store starts empty, saying so; a store that cannot be written is reported once and play
// goes on from memory.
#pragma once

#include <set>
#include <string>

#include "engine/io/MemoryStore.h"

struct sqlite3;

namespace engine {

class SqliteStore : public MemoryStore {
public:
    /// Opens or creates "<folder>/store.sqlite".
    explicit SqliteStore(const std::string& folder);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool flush() override;

    const std::string& path() const { return path_; }
    /// Where a damaged file was moved ("" if none was).
    const std::string& movedAside() const { return movedAside_; }

protected:
    void changed(std::string_view key) override { dirty_.insert(std::string(key)); }

private:
    enum class Health { Good, Damaged, Unreadable };
    bool open();
    Health readAll();
    Health verdict() const;
    void moveAside();
    bool write();
    void reportOnce(const std::string& what);

    std::string path_, movedAside_;
    sqlite3* db_ = nullptr;
    std::set<std::string, std::less<>> dirty_;
    bool reported_ = false;
};

}  // namespace engine
