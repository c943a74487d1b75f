#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace server {

// One prepared statement of a connection, kept for reuse: bound by position (1-based),
// stepped row by row, then reset for its next use.
class PreparedQuery {
  public:
    virtual ~PreparedQuery() = default;
    virtual void bind(int index, std::int64_t value) = 0;
    virtual void bind(int index, std::string_view value) = 0;
    virtual void bindNull(int index) = 0;
    // True while a row is available.
    virtual bool step() = 0;
    // Unbound and unstepped again; never throws.
    virtual void reset() = 0;
    virtual std::int64_t int64At(int column) const = 0;
    virtual std::string textAt(int column) const = 0;
    virtual bool isNullAt(int column) const = 0;
};

// What differs between the database engines the server runs on. Not thread-safe.
class Connection {
  public:
    enum class Begin {
        Read,   // may write later, at the risk of a conflict
        Write,  // takes the write lock at once where the engine has one
    };

    virtual ~Connection() = default;
    // Fixed SQL of this program, possibly several statements, no parameters.
    virtual void exec(const char* sql) = 0;
    // A schema step written for SQLite, in this engine's own types.
    virtual void execSchema(const char* ddl) = 0;
    virtual std::unique_ptr<PreparedQuery> prepare(const std::string& sql) = 0;
    virtual void begin(Begin mode) = 0;
    virtual void commit() = 0;
    // Never throws: a connection whose statement failed has rolled back by itself.
    virtual void rollback() = 0;
    // False once the transaction has ended, also when a failure ended it by itself.
    virtual bool inTransaction() = 0;
    // One savepoint inside the transaction, kept (release) or undone (rollBackSavepoint)
    // without ending the transaction.
    virtual void savepoint() = 0;
    virtual void releaseSavepoint() = 0;
    virtual void rollBackSavepoint() = 0;
    // Returns once the commits made so far survive power loss. Touches only what the
    // connections share, so it may run while another thread uses this connection.
    virtual void makeDurable() = 0;
    virtual std::int64_t lastInsertId() = 0;
    // Rows this connection has changed since it opened, where the engine counts them (else 0).
    virtual std::int64_t changesSoFar() = 0;
    virtual int userVersion() = 0;
    virtual void setUserVersion(int version) = 0;
    // Holds an exclusive lock on `key` until the transaction ends, across every connection
    // to the database.
    virtual void lockExclusive(std::int64_t key) = 0;
    // What a SELECT ends with to lock the rows it reads until the transaction ends.
    virtual const char* rowLockClause() const = 0;
};

}  // namespace server
