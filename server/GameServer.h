#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "server/GiftStore.h"
#include "server/ServerConfig.h"

namespace server {

// The local game server and content server in one: the game's endpoint
// ("api/interface.php", enciphered form posts), the content folder and the share pages.
// It serves from a thread of its own; every member may be called from any thread.
class GameServer {
  public:
    explicit GameServer(ServerConfig config);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Opens the database and starts listening; false (with a reason in `error`) when the
    // database, the certificate or the address cannot be used.
    bool start(std::string* error = nullptr);
    // Listens at once and opens the database on a thread of its own, so a program can go on
    // while it opens: game commands that arrive meanwhile wait for it, and are refused (503)
    // when it fails. False only when the certificate or the address cannot be used.
    // `opened` runs on that thread once the database is open or has failed (empty error).
    using Opened = std::function<void(const std::string& error)>;
    bool startInBackground(std::string* error = nullptr, Opened opened = nullptr);
    // Blocks until the database is open (true) or has failed to (false, with the reason).
    bool waitUntilReady(std::string* error = nullptr) const;
    // Stops listening and waits for the serving thread; safe to call more than once.
    void stop();
    bool isRunning() const;
    // The bound port, 0 before start.
    int port() const;
    // "http://127.0.0.1:PORT/" (or https), the base URL of both servers.
    std::string baseUrl() const;
    // Answers the fault mode has spoilt so far.
    std::size_t faultsInjected() const;
    // Gives an operator's gift to one player (its "useridx"), or to all players when 0;
    // answers how many gifts were made, -1 before start.
    int addAdminGift(const GiftStore::AdminGift& gift);

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace server
