#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/Connection.h"
#include "server/DatabaseError.h"

namespace server {

// One connection to the server's database: a SQLite file, or a PostgreSQL server when the
// address starts with "postgresql://" (or "postgres://") and the program links PostgreSQL
// support. Statements are always prepared and bound (Statement) and kept for reuse; `exec` is
// only for fixed SQL text of this program. Not thread-safe: one user at a time.
class Database {
  public:
    enum class Engine { Sqlite, Postgres };

    static bool isPostgresAddress(std::string_view address);
    // Opens "postgresql://" addresses: installed by the PostgreSQL support library in the
    // programs that link it. Without one such an address throws DatabaseError.
    using Opener = std::unique_ptr<Connection> (*)(const std::string& address);
    static void setPostgresOpener(Opener opener);

    // Opens or creates the file (":memory:" for a private in-memory database), or connects.
    // Throws DatabaseError when that fails. A commit survives a crash of the process;
    // makeDurable after it makes it survive power loss too. `fullSync` asks the user to do
    // that after every commit.
    explicit Database(const std::string& address, bool fullSync = false);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Engine engine() const { return _engine; }
    void exec(const char* sql);
    // A schema step, written in SQLite's types.
    void execSchema(const char* ddl);
    void begin(Connection::Begin mode);
    void commit();
    void rollback();
    bool inTransaction();
    // One savepoint at a time inside a transaction: its work is kept (release) or undone
    // (rollBackSavepoint) without ending the transaction.
    void savepoint();
    void releaseSavepoint();
    void rollBackSavepoint();
    // For the commits from now on.
    void setFullSync(bool fullSync);
    bool fullSync() const { return _fullSync; }
    // Returns once the commits made so far survive power loss; commits that wait for it
    // together share one sync of the disk. Safe while another thread uses the connection.
    void makeDurable();
    std::int64_t lastInsertId();
    std::int64_t changesSoFar();
    void lockExclusive(std::int64_t key);
    const char* rowLockClause() const;

    // The schema version this database holds.
    int userVersion();
    void setUserVersion(int version);

    // A prepared form of `sql` for one Statement: the cached one, or a private one while the
    // cached one is in use.
    struct Lease {
        PreparedQuery* query = nullptr;
        bool* inUse = nullptr;
        std::unique_ptr<PreparedQuery> own;
    };
    Lease acquire(std::string_view sql);
    static void release(Lease& lease);

  private:
    struct Cached {
        std::unique_ptr<PreparedQuery> query;
        bool inUse = false;
    };
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    Engine _engine;
    std::unique_ptr<Connection> _connection;
    std::unordered_map<std::string, Cached, TextHash, std::equal_to<>> _cache;
    bool _fullSync = false;
};

}  // namespace server
