#include "server/SqliteConnection.h"

#include "server/DatabaseError.h"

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

// How long a writer waits for another process's writer.
constexpr int kBusyMilliseconds = 5000;

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path) : _path(path) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        std::string message = _db != nullptr ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        _db = nullptr;
        throw DatabaseError("cannot open the database: " + message);
    }
    sqlite3_busy_timeout(_db, kBusyMilliseconds);
    // Keeps other processes' SQL from reaching attached files or extensions.
    sqlite3_db_config(_db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    exec("PRAGMA journal_mode=WAL");
    // A crash of the process loses nothing at NORMAL; a commit that must survive power loss
    // syncs the log after it (makeDurable), together with the others that wait.
    exec("PRAGMA synchronous=NORMAL");
    exec("PRAGMA foreign_keys=ON");
    // Each command of a group runs under its own savepoint, whose undo copies outgrow the
    // in-memory spill limit within a group; on a file they cost a write per page changed.
    exec("PRAGMA temp_store=MEMORY");
    // Another connection's commit empties this one's page cache; mapped pages are read
    // without copying them in again.
    exec("PRAGMA mmap_size=268435456");
    if (path != ":memory:" && !path.empty()) {
        _file = &SqliteFile::of(path);
        _file->attach();
        // Replaces SQLite's own checkpoints, which the committing writer runs while it still
        // holds the write lock.
        sqlite3_wal_hook(_db, &SqliteConnection::onLogWritten, this);
    }
}

int SqliteConnection::onLogWritten(void* self, sqlite3*, const char*, int pages) {
    static_cast<SqliteConnection*>(self)->_file->logWritten(pages);
    return SQLITE_OK;
}

SqliteConnection::~SqliteConnection() {
    endWrite();
    for (sqlite3_stmt* st : _control) {
        sqlite3_finalize(st);
    }
    sqlite3_close_v2(_db);
    if (_file != nullptr) {
        _file->detach();
    }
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

void SqliteConnection::control(Control which) {
    static const char* const kSql[] = {"BEGIN",
                                       "BEGIN IMMEDIATE",
                                       "COMMIT",
                                       "ROLLBACK",
                                       "SAVEPOINT command",
                                       "RELEASE SAVEPOINT command",
                                       "ROLLBACK TO SAVEPOINT command"};
    const auto index = static_cast<std::size_t>(which);
    sqlite3_stmt*& st = _control[index];
    if (st == nullptr && sqlite3_prepare_v3(_db, kSql[index], -1, SQLITE_PREPARE_PERSISTENT, &st,
                                            nullptr) != SQLITE_OK) {
        throw errorOf(_db);
    }
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE) {
        DatabaseError failure = errorOf(_db);
        sqlite3_reset(st);
        throw failure;
    }
    sqlite3_reset(st);
}

void SqliteConnection::begin(Begin mode) {
    if (mode == Begin::Read) {
        // A read that comes to write while the writer holds the file fails at once and runs
        // again as a write, rather than sleeping in SQLite's busy handler until the writer
        // pauses, which under steady writes can take long.
        sqlite3_busy_timeout(_db, 0);
        control(Control::Begin);
        return;
    }
    sqlite3_busy_timeout(_db, kBusyMilliseconds);
    if (_file != nullptr) {
        _file->lockWriter();
        _writing = true;
    }
    try {
        control(Control::BeginWrite);
    } catch (const DatabaseError&) {
        endWrite();
        throw;
    }
}

void SqliteConnection::commit() {
    // A failed commit leaves the transaction open for the rollback that follows.
    control(Control::Commit);
    endWrite();
}

void SqliteConnection::rollback() {
    if (sqlite3_get_autocommit(_db) == 0) {
        try {
            control(Control::Rollback);
        } catch (const DatabaseError&) {
            // Nothing more to undo: a failed rollback has ended the transaction too.
        }
    }
    endWrite();
}

void SqliteConnection::endWrite() {
    if (_writing) {
        _writing = false;
        _file->unlockWriter();
    }
}

void SqliteConnection::makeDurable() {
    // A private in-memory database has nothing on the disk to keep.
    if (_file != nullptr) {
        _file->syncLog();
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
