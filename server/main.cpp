// glimmergallery-server: the local game server and content server as a program.
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "server/Database.h"
#include "server/GameServer.h"
#include "server/ServerCommandLine.h"

namespace {

// Picks the data directory from XDG_DATA_HOME, then HOME, then the working directory. A variable
// that is set but empty counts as unset; with HOME=/home/u the result is
// /home/u/.local/share/glimmergallery/server.db.
std::string defaultDatabasePath() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        base = ".";
    }
    return (base / "glimmergallery" / "server.db").string();
}

}  // namespace

int main(int argc, char** argv) {
    server::ServerCommandLine::Defaults defaults;
    defaults.cipherKey = GG_DEFAULT_CIPHER_KEY;
    defaults.contentDir = GG_DEFAULT_CONTENT_DIR;
    defaults.storeVerifyKeyFile = GG_STORE_VERIFY_KEY_FILE;
    defaults.databasePath = defaultDatabasePath();
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The parser reads the environment through this callback, which keeps an unset variable
    // (nullopt) apart from one set to an empty string.
    server::ServerCommandLine::Result options = server::ServerCommandLine::parse(
        args, defaults, [](const std::string& name) -> std::optional<std::string> {
            const char* value = std::getenv(name.c_str());
            return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
        });
    if (options.help) {
        std::cout << server::ServerCommandLine::usage();
        return 0;
    }
    if (!options.error.empty()) {
        std::cerr << "glimmergallery-server: " << options.error << "\n"
                  << server::ServerCommandLine::usage();
        // Exit status 2 marks a bad command line, while 1 below marks a server that could not
        // start.
        return 2;
    }
    const std::filesystem::path dbPath = options.config.databasePath;
    // Only a database file needs a directory; a PostgreSQL address or an in-memory database is not
    // a path to create.
    if (dbPath.has_parent_path() && options.config.databasePath != ":memory:" &&
        !server::Database::isPostgresAddress(options.config.databasePath)) {
        std::error_code ec;
        // The error_code overload reports failure without throwing, so control still reaches the
        // server start below.
        std::filesystem::create_directories(dbPath.parent_path(), ec);
    }

    // Signals are taken synchronously below, so the serving threads never see them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // This must come before the server starts its threads, since a new thread inherits the mask of
    // the one creating it. sigwait() also needs the signals blocked, or their default action could
    // end the process without stop().
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // Read before the config is moved into the server on the next line.
    const bool storeKeyLoaded = !options.config.storeVerifyKeyPem.empty();
    server::GameServer gameServer(std::move(options.config));
    std::string error;
    if (!gameServer.start(&error)) {
        std::cerr << "glimmergallery-server: " << error << "\n";
        return 1;
    }
    // Gifts are given only once the server has started.
    for (const auto& gift : options.gifts) {
        std::cout << "admin gift given to " << gameServer.addAdminGift(gift) << " player(s)\n";
    }
    std::cout << "glimmergallery-server listening on " << gameServer.baseUrl()
              << (storeKeyLoaded ? "" : " (no store key: store purchases are refused)")
              << std::endl;
    int received = 0;
    // The main thread sleeps here until SIGINT or SIGTERM arrives, then shuts the server down in
    // order.
    sigwait(&signals, &received);
    gameServer.stop();
    return 0;
}
