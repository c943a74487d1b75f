#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "server/ServerCommandLine.h"
#include "server/ServerHarness.h"

namespace servertest {
namespace {

using server::ServerCommandLine;

ServerCommandLine::Result parse(const std::vector<std::string>& args,
                                const std::map<std::string, std::string>& env = {}) {
    ServerCommandLine::Defaults defaults{"DEFAULTKEY", "/content", "/missing/store.pem",
                                         "/data/server.db"};
    return ServerCommandLine::parse(args, defaults, [&](const std::string& name) {
        auto it = env.find(name);
        return it == env.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
}

TEST(CommandLineTest, FlagsFillTheConfiguration) {
    const std::filesystem::path dir = ServerHarness::makeTempDir("flags");
    std::ofstream(dir / "key.txt") << "FILEKEY\r\nignored";
    const auto pair = protocol::StoreKeyPair::generate();
    std::ofstream(dir / "store.pem") << pair->publicPem;

    const auto r = parse({"--port",
                          "0",
                          "--bind",
                          "0.0.0.0",
                          "--db",
                          "/tmp/x.db",
                          "--content",
                          "/srv/content",
                          "--key-file",
                          (dir / "key.txt").string(),
                          "--store-key",
                          (dir / "store.pem").string(),
                          "--resource-version",
                          "0009",
                          "--session-ttl",
                          "60",
                          "--fault",
                          "drop=0.25",
                          "--fault-commands",
                          "getUserInfo,login",
                          "--fault-delay-ms",
                          "10",
                          "--public-url",
                          "http://example.test",
                          "--admin-gift",
                          "0:4:25:Hello:popup_msg_gift",
                          "--start-stages",
                          "20:2",
                          "--clock-shift",
                          "-86400"},
                         {{"GG_CIPHER_KEY", "ENVKEY"}});
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.config.port, 0);
    EXPECT_EQ(r.config.bindAddress, "0.0.0.0");
    EXPECT_EQ(r.config.databasePath, "/tmp/x.db");
    EXPECT_EQ(r.config.contentDir, "/srv/content");
    EXPECT_EQ(r.config.cipherKey, "FILEKEY");  // the file wins over the environment
    EXPECT_EQ(r.config.storeVerifyKeyPem, pair->publicPem);
    EXPECT_EQ(r.config.resourceVersion, "0009");
    EXPECT_EQ(r.config.sessionTtlSeconds, 60);
    EXPECT_DOUBLE_EQ(r.config.faults.drop, 0.25);
    EXPECT_EQ(r.config.faults.commands, (std::vector<std::string>{"getUserInfo", "login"}));
    EXPECT_EQ(r.config.faults.delayMs, 10);
    EXPECT_EQ(r.config.publicBaseUrl, "http://example.test/");
    ASSERT_EQ(r.gifts.size(), 1u);
    EXPECT_EQ(r.gifts[0].playerId, 0);
    EXPECT_EQ(r.gifts[0].category, 4);
    EXPECT_EQ(r.gifts[0].amount, 25);
    EXPECT_EQ(r.gifts[0].title, "Hello");
    EXPECT_EQ(r.gifts[0].description, "popup_msg_gift");
    EXPECT_EQ(r.config.startProgress.stages, 20);
    EXPECT_EQ(r.config.startProgress.stars, 2);
    EXPECT_EQ(r.config.clockShiftSeconds, -86400);
    std::filesystem::remove_all(dir);
}

TEST(CommandLineTest, TheKeyComesFromTheEnvironmentOrTheBuildDefault) {
    const auto defaults = parse({});
    EXPECT_EQ(defaults.error, "");
    EXPECT_EQ(defaults.config.cipherKey, "DEFAULTKEY");
    EXPECT_EQ(defaults.config.port, 8080);
    EXPECT_EQ(defaults.config.bindAddress, "127.0.0.1");
    EXPECT_EQ(defaults.config.databasePath, "/data/server.db");
    EXPECT_EQ(defaults.config.storeVerifyKeyPem, "");  // the default file is optional
    EXPECT_FALSE(defaults.config.faults.active());
    EXPECT_EQ(parse({}, {{"GG_CIPHER_KEY", "ENVKEY"}}).config.cipherKey, "ENVKEY");
    EXPECT_TRUE(parse({"--help"}).help);
}

TEST(CommandLineTest, UnusableFlagsAreReported) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--port"},
             {"--port", "70000"},
             {"--port", "http"},
             {"--nope", "1"},
             {"--key-file", "/missing/key"},
             {"--store-key", "/missing/other.pem"},
             {"--tls-cert", "c.pem"},
             {"--resource-version", "12"},
             {"--fault", "drop=3"},
             {"--session-ttl", "0"},
             {"--admin-gift", "1:4:x:t:d"},
             {"--admin-gift", "1:4:5:t"},
             {"--start-stages", "0"},
             {"--start-stages", "21"},
             {"--start-stages", "5:4"},
             {"--start-stages", "5:"},
             {"--start-stages", "x"},
             {"--clock-shift", "1d"},
             {"--clock-shift", "999999999999"},
         }) {
        EXPECT_NE(parse(args).error, "") << args[0] << " " << (args.size() > 1 ? args[1] : "");
    }
}

}  // namespace
}  // namespace servertest
