/*
 * Builds the world of one test and takes it apart again. The constructor makes a temporary
 * directory, a content folder, a database and store keys, then starts a server on them; clients
 * and further instances are made from that state. Servers read the time from a counter shared with
 * the harness, so a test moves time without waiting.
 */
#include "server/ServerHarness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "server/TestDatabase.h"

namespace servertest {

std::filesystem::path ServerHarness::makeTempDir(const std::string& name) {
    // mkdtemp writes the chosen name over the Xs in place, so it needs this writable string, which
    // then holds the path to return.
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("gg-" + name + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    return pattern;
}

ServerHarness::ServerHarness(const Tweak& tweak)
    : _now(std::make_shared<std::atomic<std::int64_t>>(kStart)) {
    _dir = makeTempDir("server");
    _content = _dir / "content";
    std::filesystem::create_directories(_content / "mobile" / "0007");
    std::ofstream(_content / "mobile" / "0007" / "version.txt") << "0007\n";
    _db = TestDatabase::fresh(_dir);
    _keys = *protocol::StoreKeyPair::generate();

    server::ServerConfig config;
    config.databasePath = _db;
    config.contentDir = _content.string();
    config.cipherKey = kCipherKey;
    config.storeVerifyKeyPem = _keys.publicPem;
    config.seed = 7;
    // The lambda holds its own reference to the counter, so the clock stays valid as long as a
    // server keeps it.
    auto clock = _now;
    config.clock = [clock] { return clock->load(); };
    // Runs after the defaults, so a test can override them, and before the copy below, so other
    // instances get the same changes.
    if (tweak) {
        tweak(config);
    }
    _config = config;
    _server = std::make_unique<server::GameServer>(std::move(config));
    std::string error;
    if (!_server->start(&error)) {
        ADD_FAILURE() << "the server did not start: " << error;
    }
}

ServerHarness::~ServerHarness() {
    // The server stops before its database is dropped. No exception may leave a destructor, hence
    // the catch and the error_code below.
    _server->stop();
    try {
        TestDatabase::drop(_db);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the test database was not dropped: " << e.what();
    }
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
}

TestClient ServerHarness::client() const {
    return clientOf(*_server);
}

TestClient ServerHarness::clientOf(const server::GameServer& instance) const {
    return TestClient(std::make_unique<httplib::Client>("127.0.0.1", instance.port()), kCipherKey);
}

std::unique_ptr<server::GameServer> ServerHarness::anotherInstance(std::uint64_t faultSeed) const {
    server::ServerConfig config = _config;
    config.faults.seed = faultSeed;
    auto instance = std::make_unique<server::GameServer>(std::move(config));
    std::string error;
    if (!instance->start(&error)) {
        ADD_FAILURE() << "the other instance did not start: " << error;
    }
    return instance;
}

TestClient ServerHarness::player(const std::string& deviceId) const {
    TestClient c = client();
    const TestClient::Reply reply = c.connect(deviceId);
    // An EXPECT, because ASSERT returns without a value and does not compile in a function that
    // returns one.
    EXPECT_EQ(reply.status(), 0) << reply.json;
    return c;
}

}  // namespace servertest
