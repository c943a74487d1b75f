// The title screen's way into the game as a new player meets it: a server that is down when
// Play is first tapped, and a social login kept over a restart of the program.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <rapidjson/document.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "HostTestSupport.h"
#include "SteeredRun.h"
#include "protocol/StoreKeyPair.h"
#include "server/Database.h"
#include "server/GameServer.h"
#include "server/Statement.h"

namespace {

// Looks at the node itself, then depth first through its children, and stops at the first match.
// Nodes without "class" or "children" are allowed and simply don't match or end the branch.
bool sceneHolds(const rapidjson::Value& node, const std::string& cls) {
    if (node.HasMember("class") && node["class"].GetString() == cls) {
        return true;
    }
    if (node.HasMember("children")) {
        for (const auto& child : node["children"].GetArray()) {
            if (sceneHolds(child, cls)) {
                return true;
            }
        }
    }
    return false;
}

// An empty line, which dump() returns on a timeout or when the program has gone, gives a document
// that is not an object. Tests must therefore check IsObject() before they use a member.
rapidjson::Document parse(const std::string& line) {
    rapidjson::Document doc;
    doc.Parse(line.c_str());
    return doc;
}

// A loopback port free at the time of asking.
int freePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0 in the zeroed address, which makes bind pick a free one; getsockname then
    // writes the chosen number back into at.
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof at;
    int port = -1;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &length) == 0) {
        port = ntohs(at.sin_port);
    }
    // The socket is closed before the number is returned, so that the server can bind the same
    // port later.
    if (fd >= 0) {
        ::close(fd);
    }
    return port;
}

// Returns null when the server doesn't start, with the reason left in error. Port 0 is for callers
// that ask the running server for its baseUrl() afterwards.
std::unique_ptr<server::GameServer> startServer(const std::string& database, int port,
                                                std::string& error) {
    server::ServerConfig config;
    config.cipherKey = GG_DEFAULT_CIPHER_KEY;
    config.databasePath = database;
    config.port = port;
    // When the key file can't be read, storeVerifyKeyPem keeps its default and the server is
    // started all the same.
    if (auto pem = protocol::StoreKeyPair::readPemFile(GG_STORE_VERIFY_KEY_FILE)) {
        config.storeVerifyKeyPem = *pem;
    }
    auto s = std::make_unique<server::GameServer>(config);
    if (!s->start(&error)) {
        return nullptr;
    }
    return s;
}

// The port is chosen first because the program needs the address at its start, long before a
// server listens there. The server is started only once the prompt has been seen to survive the
// back key, and then on that same port, so Restart and Play can reach it without a new address.
TEST(TitleFlowScriptTest, TheRestartPromptOutlivesTheBackKeyAndPlayLoadsOnceTheServerIsUp) {
    TempFolder dir;
    std::string error;
    // A port that nothing listens on until the server comes up later.
    const int port = freePort();
    ASSERT_GT(port, 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/";

    SteeredRun run(dir, {"--unpaced", "--server", url});
    ASSERT_TRUE(run.started());
    // These calls only queue lines in the pipe; the waiting is done by the program. The test
    // itself first blocks in dump(), whose 60 seconds therefore also have to cover what is left of
    // the queued waits.
    run.send("wait-until scene 2 20");
    run.send("wait 0.5");
    run.send("tap-text Play");
    run.send("wait-until text Please restart to continue. 60");
    run.send("wait 1");
    run.send("key back");
    run.send("wait 1");
    rapidjson::Document prompt = parse(run.dump());
    ASSERT_TRUE(prompt.IsObject()) << run.errors();
    EXPECT_TRUE(sceneHolds(prompt["scene"], "SystemPopup")) << "the back key closed the prompt";

    auto gameServer = startServer(dir.file("server.db"), port, error);
    ASSERT_TRUE(gameServer) << error;
    run.send("tap-text Restart");
    run.send("wait-until scene 2 20");
    run.send("wait 0.5");
    run.send("tap-text Play");
    run.send("wait-until scene 3 60");
    rapidjson::Document map = parse(run.dump());
    ASSERT_TRUE(map.IsObject()) << run.errors();
    // Scene type 3 is the map, the same number the script waited for after Play.
    EXPECT_EQ(map["sceneType"].GetInt(), 3);
    EXPECT_EQ(run.finish(), 0) << run.errors();
    gameServer->stop();
}

// The newest signed login the server took for the one social account, 0 for none.
std::int64_t newestSocialLogin(const std::string& database) {
    server::Database db(database);
    // Just the first row is read, without any ordering, so this relies on the table holding a
    // single row for the account.
    server::Statement st(db, "SELECT issued_at FROM social_logins");
    return st.step() ? st.int64At(0) : 0;
}

// One server runs through both program starts, and both use the same folder, so what the first run
// saved is there for the second. The database is read between the runs and again at the end to
// compare the stored login times.
TEST(TitleFlowScriptTest, ASocialLoginIsStillSentToTheServerAfterARestart) {
    TempFolder dir;
    std::string error;
    auto gameServer = startServer(dir.file("server.db"), 0, error);
    ASSERT_TRUE(gameServer) << error;
    const std::vector<std::string> args = {"--unpaced", "--server", gameServer->baseUrl()};
    {
        // The inner block ends the first program before the second starts on the same folder; if
        // an assertion fails, the destructor kills it.
        SteeredRun first(dir, args);
        first.send("wait-until scene 2 20");
        first.send("wait 0.5");
        first.send("tap-text Log in");
        first.send("wait-until text Log out 20");
        first.send("tap-text Play");
        first.send("wait-until scene 3 60");
        ASSERT_EQ(parse(first.dump()).IsObject(), true) << first.errors();
        ASSERT_EQ(first.finish(), 0) << first.errors();
    }
    const std::int64_t firstLogin = newestSocialLogin(dir.file("server.db"));
    ASSERT_GT(firstLogin, 0);
    // Signed logins count whole seconds: the next must be newer than the first.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    {
        SteeredRun second(dir, args);
        second.send("wait-until scene 2 20");
        // There is no "tap-text Log in" in this run: "Log out" can show up only if the login was
        // kept from the first.
        second.send("wait-until text Log out 20");
        second.send("tap-text Play");
        second.send("wait-until scene 3 60");
        ASSERT_EQ(parse(second.dump()).IsObject(), true) << second.errors();
        ASSERT_EQ(second.finish(), 0) << second.errors();
    }
    // An equal value would mean that the second connect stored nothing new. The pause of 1.1 s is
    // enough for whole seconds to differ: logins at 100.0 and 101.1 count as 100 and 101.
    EXPECT_GT(newestSocialLogin(dir.file("server.db")), firstLogin)
        << "the connect after the restart carried no social login";
    gameServer->stop();
}

}  // namespace
