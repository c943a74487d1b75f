#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "server/DatabaseError.h"

namespace server {

// One SQLite connection in WAL mode with foreign keys on. Statements are always prepared and
// bound (Statement); `exec` is only for fixed SQL text of this program. Not thread-safe: the
// owner serialises its users.
class Database {
  public:
    // Opens or creates the file (":memory:" for a private in-memory database). Throws
    // DatabaseError when it cannot be opened. `fullSync` makes every commit reach the disk
    // before it returns, so nothing is lost on power loss; without it a crash of the process
    // still loses nothing, and setFullSync raises single commits to that.
    explicit Database(const std::string& path, bool fullSync = false);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void exec(const char* sql);
    // For the commits from now on; set outside a transaction.
    void setFullSync(bool fullSync);
    bool fullSync() const { return _fullSync; }
    sqlite3* handle() const { return _db; }
    std::int64_t lastInsertId() const;
    int changes() const;

    // The schema version kept in the file header (PRAGMA user_version).
    int userVersion();
    void setUserVersion(int version);

  private:
    sqlite3* _db = nullptr;
    bool _fullSync = false;
};

}  // namespace server
