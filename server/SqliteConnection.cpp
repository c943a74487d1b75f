#include "server/SqliteConnection.h"

#include "server/DatabaseError.h"
#include "server/WalSync.h"

namespace server {

namespace {

// Busy and locked mean another connection holds what this one needs, or wrote since this
// one's snapshot began.
DatabaseError errorOf(sqlite3* db) {
    const int code = sqlite3_errcode(db) & 0xff;
    return DatabaseError(sqlite3_errmsg(db), code == SQLITE_BUSY || code == SQLITE_LOCKED);
}

class SqliteQuery : public PreparedQuery {
  public:
    SqliteQuery(sqlite3* db, const std::string& sql) : _db(db) {
        if (sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &_stmt, nullptr) !=
            SQLITE_OK) {
            throw errorOf(db);
        }
    }
    ~SqliteQuery() override { sqlite3_finalize(_stmt); }
    SqliteQuery(const SqliteQuery&) = delete;
    SqliteQuery& operator=(const SqliteQuery&) = delete;

    void bind(int index, std::int64_t value) override {
        check(sqlite3_bind_int64(_stmt, index, value));
    }
    void bind(int index, std::string_view value) override {
        check(sqlite3_bind_text64(_stmt, index, value.data(), value.size(), SQLITE_TRANSIENT,
                                  SQLITE_UTF8));
    }
    void bindNull(int index) override { check(sqlite3_bind_null(_stmt, index)); }

    bool step() override {
        const int rc = sqlite3_step(_stmt);
        if (rc == SQLITE_ROW) {
            return true;
        }
        if (rc == SQLITE_DONE) {
            return false;
        }
        throw errorOf(_db);
    }
    void reset() override {
        sqlite3_reset(_stmt);
        sqlite3_clear_bindings(_stmt);
    }

    std::int64_t int64At(int column) const override { return sqlite3_column_int64(_stmt, column); }
    std::string textAt(int column) const override {
        const auto* text = sqlite3_column_text(_stmt, column);
        if (text == nullptr) {
            return {};
        }
        return std::string(reinterpret_cast<const char*>(text),
                           static_cast<std::size_t>(sqlite3_column_bytes(_stmt, column)));
    }
    bool isNullAt(int column) const override {
        return sqlite3_column_type(_stmt, column) == SQLITE_NULL;
    }

  private:
    void check(int rc) {
        if (rc != SQLITE_OK) {
            throw errorOf(_db);
        }
    }

    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;
};

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path) : _path(path) {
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
    exec("PRAGMA foreign_keys=ON");
}

SqliteConnection::~SqliteConnection() {
    sqlite3_close_v2(_db);
}

void SqliteConnection::exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        DatabaseError failure = errorOf(_db);
        if (error != nullptr) {
            failure = DatabaseError(error, failure.conflict());
        }
        sqlite3_free(error);
        throw failure;
    }
}

std::unique_ptr<PreparedQuery> SqliteConnection::prepare(const std::string& sql) {
    return std::make_unique<SqliteQuery>(_db, sql);
}

void SqliteConnection::begin(Begin mode) {
    exec(mode == Begin::Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

void SqliteConnection::setFullSync(bool fullSync) {
    exec(fullSync ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
}

void SqliteConnection::makeDurable() {
    // A private in-memory database has nothing on the disk to keep.
    if (_path != ":memory:" && !_path.empty()) {
        WalSync::of(_path).sync();
    }
}

std::int64_t SqliteConnection::lastInsertId() {
    return sqlite3_last_insert_rowid(_db);
}

int SqliteConnection::userVersion() {
    SqliteQuery st(_db, "PRAGMA user_version");
    return st.step() ? static_cast<int>(st.int64At(0)) : 0;
}

void SqliteConnection::setUserVersion(int version) {
    // A pragma takes no bound parameters; the value is an int formatted here, never text from
    // outside.
    exec(("PRAGMA user_version=" + std::to_string(version)).c_str());
}

}  // namespace server
