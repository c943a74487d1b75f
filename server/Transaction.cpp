#include "server/Transaction.h"

namespace server {

Transaction::Transaction(Database& db, Connection::Begin mode) : _db(db) {
    _db.begin(mode);
}

Transaction::~Transaction() {
    if (_open) {
        try {
            _db.exec("ROLLBACK");
        } catch (const DatabaseError&) {
            // The connection rolls back by itself when a statement failed mid-way.
        }
    }
}

void Transaction::commit() {
    _db.exec("COMMIT");
    _open = false;
}

}  // namespace server
