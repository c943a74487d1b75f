/*
 * Begins in the constructor and rolls back in the destructor unless commit() returned normally; a
 * commit that throws leaves _open set.
 */
#include "server/Transaction.h"

namespace server {

Transaction::Transaction(Database& db, Connection::Begin mode) : _db(db) {
    _db.begin(mode);
}

Transaction::~Transaction() {
    if (_open) {
        _db.rollback();
    }
}

void Transaction::commit() {
    _db.commit();
    _open = false;
}

}  // namespace server
