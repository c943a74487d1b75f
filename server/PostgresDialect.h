#pragma once

#include <string>
#include <string_view>

namespace server {

// The program writes its SQL once, in the common ground of SQLite and PostgreSQL; this turns
// the little that differs into PostgreSQL's form.
class PostgresDialect {
  public:
    struct Query {
        std::string sql;
        int parameters = 0;  // the highest parameter number used
    };

    // "?" and "?N" placeholders become "$N"; quoted text and names are left alone.
    static Query query(std::string_view sql);
    // SQLite's integer key and 64-bit integers in PostgreSQL's types.
    static std::string schema(std::string_view ddl);
};

}  // namespace server
