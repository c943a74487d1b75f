#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/Database.h"

namespace server {

// A prepared statement with values bound by position (1-based), so text from outside is
// always data and never SQL. Prepared once per connection and reused. Throws DatabaseError
// on failure.
class Statement {
  public:
    Statement(Database& db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, std::string_view value);
    Statement& bind(int index, const char* value) { return bind(index, std::string_view(value)); }
    Statement& bind(int index, const std::string& value) {
        return bind(index, std::string_view(value));
    }
    Statement& bindNull(int index);

    // Steps once: true while a row is available.
    bool step();
    // Runs a statement that returns no rows.
    void run();
    void reset();

    std::int64_t int64At(int column) const;
    int intAt(int column) const;
    std::string textAt(int column) const;
    bool isNullAt(int column) const;

  private:
    Database::Lease _lease;
};

}  // namespace server
