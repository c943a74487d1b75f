/*
 * Puts one interface over the engine that the address selects, and keeps prepared statements for
 * reuse by their SQL text. Transaction, savepoint and version calls go straight to the connection.
 * Statements are leased: acquiring marks the cached one as in use, and releasing resets it and
 * frees it for the next caller.
 */
#include "server/Database.h"

#include <atomic>

#include "server/SqliteConnection.h"

namespace server {

namespace {
// Null until an opener is registered, which must happen before the first PostgreSQL address is
// opened.
std::atomic<Database::Opener> s_postgresOpener{nullptr};
}  // namespace

void Database::setPostgresOpener(Opener opener) {
    s_postgresOpener.store(opener);
}

bool Database::isPostgresAddress(std::string_view address) {
    // Searching backwards from position 0 can match only there, which makes this a prefix test.
    // Any other address is taken as SQLite's.
    return address.rfind("postgresql://", 0) == 0 || address.rfind("postgres://", 0) == 0;
}

Database::Database(const std::string& address, bool fullSync)
    : _engine(isPostgresAddress(address) ? Engine::Postgres : Engine::Sqlite) {
    if (_engine == Engine::Postgres) {
        Opener open = s_postgresOpener.load();
        if (!open) {
            throw DatabaseError("this program is built without PostgreSQL support");
        }
        _connection = open(address);
    } else {
        _connection = std::make_unique<SqliteConnection>(address);
    }
    setFullSync(fullSync);
}

Database::~Database() {
    // Statements go before the connection they belong to.
    _cache.clear();
}

void Database::exec(const char* sql) {
    _connection->exec(sql);
}

void Database::execSchema(const char* ddl) {
    _connection->execSchema(ddl);
}

void Database::begin(Connection::Begin mode) {
    _connection->begin(mode);
}

void Database::commit() {
    _connection->commit();
}

void Database::rollback() {
    _connection->rollback();
}

bool Database::inTransaction() {
    return _connection->inTransaction();
}

void Database::savepoint() {
    _connection->savepoint();
}

void Database::releaseSavepoint() {
    _connection->releaseSavepoint();
}

void Database::rollBackSavepoint() {
    _connection->rollBackSavepoint();
}

void Database::setFullSync(bool fullSync) {
    // Only stores the flag; makeDurable does not consult it.
    _fullSync = fullSync;
}

void Database::makeDurable() {
    _connection->makeDurable();
}

std::int64_t Database::changesSoFar() {
    return _connection->changesSoFar();
}

std::int64_t Database::lastInsertId() {
    return _connection->lastInsertId();
}

void Database::lockExclusive(std::int64_t key) {
    _connection->lockExclusive(key);
}

const char* Database::rowLockClause() const {
    return _connection->rowLockClause();
}

int Database::userVersion() {
    return _connection->userVersion();
}

void Database::setUserVersion(int version) {
    _connection->setUserVersion(version);
}

Database::Lease Database::acquire(std::string_view sql) {
    Lease lease;
    auto found = _cache.find(sql);
    if (found == _cache.end()) {
        // Prepared before it is cached, so SQL that fails to prepare leaves no entry behind.
        std::unique_ptr<PreparedQuery> query = _connection->prepare(std::string(sql));
        found = _cache.emplace(std::string(sql), Cached{std::move(query), false}).first;
    }
    Cached& cached = found->second;
    if (cached.inUse) {
        // The same statement again while the first is still being read.
        lease.own = _connection->prepare(std::string(sql));
        // This extra statement belongs to the lease and stays out of the cache, so no in-use flag
        // is set for it.
        lease.query = lease.own.get();
        return lease;
    }
    cached.inUse = true;
    lease.query = cached.query.get();
    // The lease points into the cache entry, so entries must not move or be erased while a lease
    // is out.
    lease.inUse = &cached.inUse;
    return lease;
}

void Database::release(Lease& lease) {
    // The reset comes before the flag is cleared, so the statement is unbound again by the time it
    // can be leased anew.
    if (lease.query != nullptr) {
        lease.query->reset();
    }
    if (lease.inUse != nullptr) {
        *lease.inUse = false;
    }
}

}  // namespace server
