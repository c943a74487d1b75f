#pragma once

#include <libpq-fe.h>

#include <string>

#include "server/Connection.h"

namespace server {

// One session with a PostgreSQL server, at read committed: instances that share the
// database keep each player's commands apart by locking the player's row.
class PostgresConnection : public Connection {
  public:
    // `address` is a "postgresql://" URI. Throws DatabaseError when the server cannot be
    // reached; the message never holds the address, which may carry a password.
    explicit PostgresConnection(const std::string& address);
    ~PostgresConnection() override;
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    void exec(const char* sql) override;
    void execSchema(const char* ddl) override;
    std::unique_ptr<PreparedQuery> prepare(const std::string& sql) override;
    void begin(Begin mode) override;
    void commit() override;
    void rollback() override;
    bool inTransaction() override;
    void savepoint() override { exec("SAVEPOINT command"); }
    void releaseSavepoint() override { exec("RELEASE SAVEPOINT command"); }
    void rollBackSavepoint() override {
        exec("ROLLBACK TO SAVEPOINT command");
        exec("RELEASE SAVEPOINT command");
    }
    // A commit has reached the server's disk when it returns (synchronous_commit on).
    void makeDurable() override {}
    std::int64_t lastInsertId() override;
    // Commits are durable as they return; nothing asks.
    std::int64_t changesSoFar() override { return 0; }
    int userVersion() override;
    void setUserVersion(int version) override;
    void lockExclusive(std::int64_t key) override;
    const char* rowLockClause() const override { return " FOR UPDATE"; }

  private:
    PGconn* _conn = nullptr;
    int _prepared = 0;
};

}  // namespace server
