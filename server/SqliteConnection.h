#pragma once

#include <sqlite3.h>

#include <string>

#include "server/Connection.h"
#include "server/SqliteFile.h"

namespace server {

// A SQLite file in WAL mode with foreign keys on: readers run beside the one writer.
class SqliteConnection : public Connection {
  public:
    // Throws DatabaseError when the file cannot be opened.
    explicit SqliteConnection(const std::string& path);
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    void exec(const char* sql) override;
    void execSchema(const char* ddl) override { exec(ddl); }
    std::unique_ptr<PreparedQuery> prepare(const std::string& sql) override;
    void begin(Begin mode) override;
    void commit() override;
    void rollback() override;
    bool inTransaction() override { return sqlite3_get_autocommit(_db) == 0; }
    void savepoint() override { control(Control::Savepoint); }
    void releaseSavepoint() override { control(Control::Release); }
    void rollBackSavepoint() override {
        control(Control::RollBackTo);
        control(Control::Release);
    }
    void makeDurable() override;
    std::int64_t lastInsertId() override;
    std::int64_t changesSoFar() override { return sqlite3_total_changes64(_db); }
    int userVersion() override;
    void setUserVersion(int version) override;
    // The write lock every writing transaction takes already serialises them.
    void lockExclusive(std::int64_t) override {}
    const char* rowLockClause() const override { return ""; }

  private:
    // The statements that open and end transactions and savepoints, prepared once: every
    // command runs several of them.
    enum class Control { Begin, BeginWrite, Commit, Rollback, Savepoint, Release, RollBackTo };
    void control(Control which);
    void endWrite();
    static int onLogWritten(void* self, sqlite3* db, const char* name, int pages);

    sqlite3* _db = nullptr;
    sqlite3_stmt* _control[7] = {};
    std::string _path;
    // Shared with the process's other connections to the file; none for ":memory:".
    SqliteFile* _file = nullptr;
    bool _writing = false;
};

}  // namespace server
