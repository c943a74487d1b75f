#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "protocol/StoreKeyPair.h"
#include "server/GameServer.h"
#include "server/TestClient.h"

namespace servertest {

// A real server on loopback with a clock the test moves, a private database (a file, or a
// PostgreSQL database: TestDatabase), a content folder and a store key pair made for the test.
class ServerHarness {
  public:
    static constexpr const char* kCipherKey = "QLMVRBNZ";
    // Wednesday 2024-03-06 12:00 UTC: no seasonal offer runs, and the week has days left.
    static constexpr std::int64_t kStart = 1709726400;

    using Tweak = std::function<void(server::ServerConfig&)>;

    explicit ServerHarness(const Tweak& tweak = {});
    ~ServerHarness();

    TestClient client() const;
    // A client already connected as a new player on its own device.
    TestClient player(const std::string& deviceId) const;
    void advance(std::int64_t seconds) { _now->fetch_add(seconds); }
    std::int64_t now() const { return _now->load(); }

    server::GameServer& gameServer() { return *_server; }
    // Another instance on the same database, started; it shares the clock but not the
    // faults' draws.
    std::unique_ptr<server::GameServer> anotherInstance(std::uint64_t faultSeed = 0) const;
    // A client of the other instance.
    TestClient clientOf(const server::GameServer& instance) const;
    const std::filesystem::path& dir() const { return _dir; }
    const std::filesystem::path& contentDir() const { return _content; }
    const std::string& databasePath() const { return _db; }
    const protocol::StoreKeyPair& storeKeys() const { return _keys; }

    static std::filesystem::path makeTempDir(const std::string& name);

  private:
    std::shared_ptr<std::atomic<std::int64_t>> _now;
    std::filesystem::path _dir;
    std::filesystem::path _content;
    std::string _db;
    protocol::StoreKeyPair _keys;
    server::ServerConfig _config;
    std::unique_ptr<server::GameServer> _server;
};

}  // namespace servertest
