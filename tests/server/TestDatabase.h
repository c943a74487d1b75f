#pragma once

#include <filesystem>
#include <string>

namespace servertest {

// Where a test's server keeps its data. The server's tests run twice: on a SQLite file in the
// test's own folder, and with GG_TEST_DATABASE=postgresql on a database of its own on a real
// PostgreSQL server: the one named in the file GG_TEST_POSTGRES_ADDRESS_FILE (which the test
// run starts once for every program), else one this program starts for itself and stops at
// exit. Without PostgreSQL the PostgreSQL runs fail, saying why.
class TestDatabase {
  public:
    static bool onPostgres();
    // A new, empty database: a file under `dir`, or a new PostgreSQL database.
    static std::string fresh(const std::filesystem::path& dir);
    // Removes a PostgreSQL database made by `fresh` once nothing uses it; files go with
    // their folder.
    static void drop(const std::string& address);
    // The PostgreSQL server's address, starting it if need be; throws when there is none.
    static std::string postgresServer();
    // `address` with its database name replaced.
    static std::string withDatabase(const std::string& address, const std::string& name);
};

}  // namespace servertest
