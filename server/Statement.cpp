/*
 * Holds one query leased from the Database for as long as the object lives: the constructor
 * acquires it by SQL text and the destructor hands it back. Values are bound first, then step()
 * moves to a row, and the column getters read from the row the query stands on.
 */
#include "server/Statement.h"

namespace server {

Statement::Statement(Database& db, std::string_view sql) : _lease(db.acquire(sql)) {}

Statement::~Statement() {
    Database::release(_lease);
}

Statement& Statement::bind(int index, std::int64_t value) {
    _lease.query->bind(index, value);
    return *this;
}

Statement& Statement::bind(int index, std::string_view value) {
    _lease.query->bind(index, value);
    return *this;
}

Statement& Statement::bindNull(int index) {
    _lease.query->bindNull(index);
    return *this;
}

bool Statement::step() {
    return _lease.query->step();
}

void Statement::run() {
    // Steps until the query reports no further row, ignoring any it yields.
    while (step()) {
    }
}

void Statement::reset() {
    _lease.query->reset();
}

std::int64_t Statement::int64At(int column) const {
    return _lease.query->int64At(column);
}

int Statement::intAt(int column) const {
    // Narrows the 64-bit column value, so it suits columns whose values fit an int.
    return static_cast<int>(_lease.query->int64At(column));
}

std::string Statement::textAt(int column) const {
    return _lease.query->textAt(column);
}

bool Statement::isNullAt(int column) const {
    return _lease.query->isNullAt(column);
}

}  // namespace server
