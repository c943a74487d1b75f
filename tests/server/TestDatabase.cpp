/*
 * Chooses and manages the database behind each test server: a SQLite path, or a newly created
 * database on a PostgreSQL server. On PostgreSQL, fresh and drop both open an administrative
 * connection to the address from postgresServer, which is found once and then kept for the whole
 * program. Creating and dropping go through that address because PostgreSQL cannot drop the
 * database a session is connected to.
 */
#include "server/TestDatabase.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <stdexcept>

#include "server/Database.h"
#include "server/ServerHarness.h"

namespace servertest {

namespace {

// Gives an empty string when the file cannot be opened or is empty; the line end is not included.
std::string readLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// A server this program started, stopped when the program ends.
class OwnServer {
  public:
    OwnServer() : _dir(ServerHarness::makeTempDir("pg-run")) {
        const std::string command =
            std::string(GG_PG_CLUSTER_SCRIPT) + " start '" + _dir.string() + "' >/dev/null";
        // Throwing here leaves the static in postgresServer unconstructed, so its destructor does
        // not run and the next call tries to start the server again.
        if (std::system(command.c_str()) != 0) {
            throw std::runtime_error(
                "PostgreSQL did not start (scripts/pg-cluster start failed; "
                "scripts/install-deps installs it)");
        }
        address = readLine(_dir / "address");
    }
    ~OwnServer() {
        const std::string command =
            std::string(GG_PG_CLUSTER_SCRIPT) + " stop '" + _dir.string() + "' >/dev/null";
        if (std::system(command.c_str()) != 0) {
            // Nothing more to do at exit; the cluster's folder names it for a manual stop.
        }
        // The error_code form reports a failure without throwing; an exception leaving a
        // destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }
    OwnServer(const OwnServer&) = delete;
    OwnServer& operator=(const OwnServer&) = delete;

    std::string address;

  private:
    std::filesystem::path _dir;
};

}  // namespace

bool TestDatabase::onPostgres() {
    const char* engine = std::getenv("GG_TEST_DATABASE");
    return engine != nullptr && std::string(engine) == "postgresql";
}

std::string TestDatabase::postgresServer() {
    static std::mutex mutex;
    static std::string address;
    // Held during the whole search, so threads asking at the same time wait for one start instead
    // of each starting a server. A failed attempt leaves the address empty, and the next call
    // searches again.
    std::lock_guard<std::mutex> lock(mutex);
    if (!address.empty()) {
        return address;
    }
    if (const char* file = std::getenv("GG_TEST_POSTGRES_ADDRESS_FILE"); file != nullptr) {
        address = readLine(file);
        if (address.empty()) {
            throw std::runtime_error(std::string("no PostgreSQL address in ") + file +
                                     " (did the postgres_start test fail?)");
        }
        return address;
    }
    // Constructed only when control first gets here, so programs given an address file start no
    // server of their own.
    static OwnServer own;
    address = own.address;
    return address;
}

std::string TestDatabase::withDatabase(const std::string& address, const std::string& name) {
    const std::size_t slash = address.rfind('/');
    return address.substr(0, slash + 1) + name;
}

std::string TestDatabase::fresh(const std::filesystem::path& dir) {
    if (!onPostgres()) {
        return (dir / "server.db").string();
    }
    static std::atomic<int> next{0};
    // The process id separates programs sharing one server, the counter separates databases within
    // a program: process 4242 makes gg_4242_0, then gg_4242_1.
    const std::string name =
        "gg_" + std::to_string(getpid()) + "_" + std::to_string(next.fetch_add(1));
    server::Database admin(postgresServer());
    // The name is made here of digits and letters, never from outside.
    admin.exec(("CREATE DATABASE " + name).c_str());
    return withDatabase(postgresServer(), name);
}

void TestDatabase::drop(const std::string& address) {
    if (!server::Database::isPostgresAddress(address)) {
        return;
    }
    const std::string name = address.substr(address.rfind('/') + 1);
    server::Database admin(postgresServer());
    // FORCE ends sessions still connected to the database, which would otherwise make the drop
    // fail; IF EXISTS lets a repeated drop pass.
    admin.exec(("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)").c_str());
}

}  // namespace servertest
