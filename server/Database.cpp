#include "server/Database.h"

#include <string>

namespace server {

Database::Database(const std::string& path, bool fullSync) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        std::string message = _db != nullptr ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        _db = nullptr;
        throw DatabaseError("cannot open the database: " + message);
    }
    sqlite3_busy_timeout(_db, 5000);
    // Keeps other processes' SQL from reaching attached files or extensions.
    sqlite3_db_config(_db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    exec("PRAGMA journal_mode=WAL");
    setFullSync(fullSync);
    exec("PRAGMA foreign_keys=ON");
}

Database::~Database() {
    sqlite3_close_v2(_db);
}

void Database::exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error != nullptr ? error : sqlite3_errmsg(_db);
        sqlite3_free(error);
        throw DatabaseError(message);
    }
}

void Database::setFullSync(bool fullSync) {
    exec(fullSync ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
    _fullSync = fullSync;
}

std::int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(_db);
}

int Database::changes() const {
    return sqlite3_changes(_db);
}

int Database::userVersion() {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(_db, "PRAGMA user_version", -1, &stmt, nullptr) != SQLITE_OK) {
        throw DatabaseError(sqlite3_errmsg(_db));
    }
    int version = 0;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        version = sqlite3_column_int(stmt, 0);
    }
    sqlite3_finalize(stmt);
    return version;
}

void Database::setUserVersion(int version) {
    // A pragma takes no bound parameters; the value is an int formatted here, never text from
    // outside.
    exec(("PRAGMA user_version=" + std::to_string(version)).c_str());
}

}  // namespace server
