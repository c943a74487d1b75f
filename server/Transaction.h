#pragma once

#include "server/Database.h"

namespace server {

// A transaction that rolls back unless committed. A writing one takes the write lock at once
// (SQLite's BEGIN IMMEDIATE); a reading one runs beside the writer and may still write, at
// the risk of a conflict (DatabaseError::conflict) when another wrote first.
class Transaction {
  public:
    explicit Transaction(Database& db, Connection::Begin mode = Connection::Begin::Write);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

  private:
    Database& _db;
    bool _open = true;
};

}  // namespace server
