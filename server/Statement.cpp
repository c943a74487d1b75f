#include "server/Statement.h"

namespace server {

Statement::Statement(Database& db, const char* sql) : _db(db) {
    if (sqlite3_prepare_v2(db.handle(), sql, -1, &_stmt, nullptr) != SQLITE_OK) {
        throw DatabaseError(sqlite3_errmsg(db.handle()));
    }
}

Statement::~Statement() {
    sqlite3_finalize(_stmt);
}

void Statement::check(int rc) {
    if (rc != SQLITE_OK) {
        throw DatabaseError(sqlite3_errmsg(_db.handle()));
    }
}

Statement& Statement::bind(int index, std::int64_t value) {
    check(sqlite3_bind_int64(_stmt, index, value));
    return *this;
}

Statement& Statement::bind(int index, std::string_view value) {
    check(sqlite3_bind_text64(_stmt, index, value.data(), value.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
    return *this;
}

Statement& Statement::bindNull(int index) {
    check(sqlite3_bind_null(_stmt, index));
    return *this;
}

bool Statement::step() {
    const int rc = sqlite3_step(_stmt);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    throw DatabaseError(sqlite3_errmsg(_db.handle()));
}

void Statement::run() {
    while (step()) {
    }
}

void Statement::reset() {
    sqlite3_reset(_stmt);
    sqlite3_clear_bindings(_stmt);
}

std::int64_t Statement::int64At(int column) const {
    return sqlite3_column_int64(_stmt, column);
}

int Statement::intAt(int column) const {
    return sqlite3_column_int(_stmt, column);
}

std::string Statement::textAt(int column) const {
    const auto* text = sqlite3_column_text(_stmt, column);
    if (text == nullptr) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(_stmt, column)));
}

bool Statement::isNullAt(int column) const {
    return sqlite3_column_type(_stmt, column) == SQLITE_NULL;
}

}  // namespace server
