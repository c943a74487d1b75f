/*
 * Runs the program's SQL on one PostgreSQL session through libpq. Statements pass through
 * PostgresDialect, are prepared under a name of their own and come back as PostgresQuery objects,
 * which send their parameters and read their columns as text. Failures reach the caller as
 * DatabaseError, marked as a conflict when running the transaction again may help. Queries borrow
 * the session, so they must be gone before the connection is. The schema version lives in a small
 * table of its own.
 */
#include "server/PostgresConnection.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "server/DatabaseError.h"
#include "server/PostgresDialect.h"

namespace server {

namespace {

// Serialization failures, deadlocks and keys taken by a concurrent transaction: running the
// transaction again sees the other's work and answers accordingly.
bool isConflict(const char* sqlState) {
    // Errors raised by libpq itself, such as a lost connection, carry no SQLSTATE and are not
    // treated as conflicts.
    if (sqlState == nullptr) {
        return false;
    }
    return std::strcmp(sqlState, "40001") == 0 || std::strcmp(sqlState, "40P01") == 0 ||
           std::strcmp(sqlState, "23505") == 0;
}

// Frees the result on every path.
class Result {
  public:
    explicit Result(PGresult* result) : _result(result) {}
    ~Result() { PQclear(_result); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    PGresult* get() const { return _result; }
    // Hands ownership to the caller; the destructor then clears a null pointer, which libpq
    // accepts.
    PGresult* release() {
        PGresult* r = _result;
        _result = nullptr;
        return r;
    }

  private:
    PGresult* _result;
};

// A null result has no error text of its own, so the message comes from the connection instead.
// Both OK states pass: one for commands without rows, one for selects, even empty ones.
void check(PGconn* conn, const Result& result) {
    const ExecStatusType status = PQresultStatus(result.get());
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
        return;
    }
    if (result.get() == nullptr) {
        throw DatabaseError(PQerrorMessage(conn));
    }
    throw DatabaseError(PQresultErrorMessage(result.get()),
                        isConflict(PQresultErrorField(result.get(), PG_DIAG_SQLSTATE)));
}

// One prepared statement with its bound values and the rows of its current run. The whole result
// is fetched at the first step() and then walked in memory, so _result being null means "not run
// yet".
class PostgresQuery : public PreparedQuery {
  public:
    // Parameters start out as NULL, and one that is never bound is sent that way.
    PostgresQuery(PGconn* conn, std::string name, int parameters)
        : _conn(conn),
          _name(std::move(name)),
          _values(static_cast<std::size_t>(parameters)),
          _isNull(static_cast<std::size_t>(parameters), true) {}
    ~PostgresQuery() override { PQclear(_result); }
    PostgresQuery(const PostgresQuery&) = delete;
    PostgresQuery& operator=(const PostgresQuery&) = delete;

    void bind(int index, std::int64_t value) override { set(index, std::to_string(value)); }
    void bind(int index, std::string_view value) override { set(index, std::string(value)); }
    void bindNull(int index) override {
        slot(index);
        _isNull[static_cast<std::size_t>(index - 1)] = true;
    }

    // The first call executes, later calls only move on. With two rows the calls give true, true,
    // false; with none, or for an update, the first call already gives false. New values bound
    // after a run take effect only after reset().
    bool step() override {
        if (_result == nullptr) {
            std::vector<const char*> values(_values.size());
            for (std::size_t i = 0; i < _values.size(); ++i) {
                // These pointers look into _values, which stays unchanged until the call below
                // returns. A null pointer is how libpq is told NULL.
                values[i] = _isNull[i] ? nullptr : _values[i].c_str();
            }
            Result result(PQexecPrepared(_conn, _name.c_str(), static_cast<int>(values.size()),
                                         values.data(), nullptr, nullptr, 0));
            // Checked before the result is handed over: if this throws, the local owner frees it
            // and _result stays null.
            check(_conn, result);
            _result = result.release();
            _row = 0;
        } else {
            ++_row;
        }
        return _row < PQntuples(_result);
    }
    // Also forgets the bound values, unlike sqlite3_reset, so parameters have to be bound again
    // before the next step().
    void reset() override {
        PQclear(_result);
        _result = nullptr;
        _row = -1;
        std::fill(_isNull.begin(), _isNull.end(), true);
    }

    std::int64_t int64At(int column) const override {
        const char* text = value(column);
        if (text == nullptr) {
            return 0;
        }
        // Conditions in a select list come back as booleans.
        if (text[0] == 't' && text[1] == '\0') {
            return 1;
        }
        return std::strtoll(text, nullptr, 10);
    }
    std::string textAt(int column) const override {
        const char* text = value(column);
        return text == nullptr ? std::string() : std::string(text);
    }
    bool isNullAt(int column) const override { return value(column) == nullptr; }

  private:
    // Parameter numbers start at 1 as in SQL, the vectors at 0. This check has to come before the
    // index is used.
    void slot(int index) {
        if (index < 1 || static_cast<std::size_t>(index) > _values.size()) {
            throw DatabaseError("no parameter " + std::to_string(index) + " in this statement");
        }
    }
    void set(int index, std::string value) {
        slot(index);
        _values[static_cast<std::size_t>(index - 1)] = std::move(value);
        _isNull[static_cast<std::size_t>(index - 1)] = false;
    }
    // A column outside the result, or a read before the first row or past the last, looks like
    // NULL to the readers above. The explicit null test is needed because PQgetvalue returns an
    // empty string for NULL.
    const char* value(int column) const {
        if (_result == nullptr || _row < 0 || _row >= PQntuples(_result) || column < 0 ||
            column >= PQnfields(_result) || PQgetisnull(_result, _row, column) != 0) {
            return nullptr;
        }
        return PQgetvalue(_result, _row, column);
    }

    PGconn* _conn;
    std::string _name;
    std::vector<std::string> _values;
    std::vector<bool> _isNull;
    PGresult* _result = nullptr;
    int _row = -1;
};

}  // namespace

PostgresConnection::PostgresConnection(const std::string& address) {
    _conn = PQconnectdb(address.c_str());
    if (_conn == nullptr || PQstatus(_conn) != CONNECTION_OK) {
        // Copied before PQfinish frees the text. The cleanup is done here because a destructor
        // does not run for an object whose constructor throws.
        std::string message = _conn != nullptr ? PQerrorMessage(_conn) : "out of memory";
        PQfinish(_conn);
        _conn = nullptr;
        throw DatabaseError("cannot connect to the database: " + message);
    }
    // Notices (such as "relation already exists, skipping") are not the players' business.
    PQsetNoticeProcessor(
        _conn, [](void*, const char*) {}, nullptr);
    exec("SET client_min_messages = warning");
}

PostgresConnection::~PostgresConnection() {
    PQfinish(_conn);
}

// PQexec takes several statements separated by semicolons, which setUserVersion() relies on;
// prepared statements allow just one.
void PostgresConnection::exec(const char* sql) {
    Result result(PQexec(_conn, sql));
    check(_conn, result);
}

void PostgresConnection::execSchema(const char* ddl) {
    exec(PostgresDialect::schema(ddl).c_str());
}

std::unique_ptr<PreparedQuery> PostgresConnection::prepare(const std::string& sql) {
    const PostgresDialect::Query q = PostgresDialect::query(sql);
    // Names need to be unique within the session, so the counter only goes up: q1, q2 and so on.
    std::string name = "q" + std::to_string(++_prepared);
    // No parameter types are given, so the server infers them from the way each one is used.
    Result result(PQprepare(_conn, name.c_str(), q.sql.c_str(), 0, nullptr));
    check(_conn, result);
    return std::make_unique<PostgresQuery>(_conn, std::move(name), q.parameters);
}

// The mode is ignored: each kind of begin starts the same plain transaction.
void PostgresConnection::begin(Begin) {
    exec("BEGIN");
}

void PostgresConnection::commit() {
    exec("COMMIT");
}

// Without an open transaction there is nothing to undo and the server would only warn. The outcome
// is not checked, so this does not throw while another error is being handled.
void PostgresConnection::rollback() {
    if (PQtransactionStatus(_conn) != PQTRANS_IDLE) {
        PGresult* result = PQexec(_conn, "ROLLBACK");
        PQclear(result);
    }
}

// A transaction that has failed but is not yet rolled back counts as open too.
bool PostgresConnection::inTransaction() {
    return PQtransactionStatus(_conn) != PQTRANS_IDLE;
}

// lastval() gives the newest sequence value drawn in this session, whatever the table, so it must
// be asked before another insert draws one. It is an error if none was drawn yet.
std::int64_t PostgresConnection::lastInsertId() {
    Result result(PQexec(_conn, "SELECT lastval()"));
    check(_conn, result);
    return std::strtoll(PQgetvalue(result.get(), 0, 0), nullptr, 10);
}

int PostgresConnection::userVersion() {
    // to_regclass answers NULL for a missing table, where selecting from it would fail and abort a
    // surrounding transaction.
    Result exists(PQexec(_conn, "SELECT to_regclass('schema_version') IS NOT NULL"));
    check(_conn, exists);
    if (std::strcmp(PQgetvalue(exists.get(), 0, 0), "t") != 0) {
        return 0;
    }
    Result result(PQexec(_conn, "SELECT version FROM schema_version LIMIT 1"));
    check(_conn, result);
    return PQntuples(result.get()) == 0 ? 0 : std::atoi(PQgetvalue(result.get(), 0, 0));
}

// Deleting before inserting keeps the table at one row, the one userVersion() reads.
void PostgresConnection::setUserVersion(int version) {
    // The value is an int formatted here, never text from outside.
    const std::string sql =
        "CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL); "
        "DELETE FROM schema_version; INSERT INTO schema_version (version) VALUES (" +
        std::to_string(version) + ")";
    exec(sql.c_str());
}

// The lock is released by the end of the transaction, so there is no unlock call; callers need to
// have begun one, or it ends with this statement.
void PostgresConnection::lockExclusive(std::int64_t key) {
    const std::string sql = "SELECT pg_advisory_xact_lock(" + std::to_string(key) + ")";
    exec(sql.c_str());
}

}  // namespace server
