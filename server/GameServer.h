#pragma once

#include <cstddef>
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
