#pragma once

#include "server/Database.h"

namespace server {

// A transaction that rolls back unless committed; BEGIN IMMEDIATE takes the write lock at once.
class Transaction {
  public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

  private:
    Database& _db;
    bool _open = true;
};

}  // namespace server
