/*
 * Checks that text from a client reaches the database as data and never as part of a statement.
 * The first test stores names, a device id, a photo address and an email full of quotes and SQL,
 * reads the name and photo back, and uses a second player as witness that no rows were lost. The
 * second test pins down how a nickname is cleaned before it is stored.
 */
#include <gtest/gtest.h>

#include "server/PlayHelpers.h"
#include "server/ServerHarness.h"

namespace servertest {
namespace {

TEST(InjectionTest, SqlLookingTextIsStoredAsItCame) {
    ServerHarness harness;
    TestClient bystander = harness.player("bystander");
    // The bystander needs a cleared stage, since only existing rows can show at the end that
    // nothing was deleted.
    clearStage(harness, bystander, 1, 25);

    const char* names[] = {
        "Robert'); DROP TABLE",  "x' OR '1'='1", "\"; DELETE FROM players",
        "%s %d \\ ' \" ` $(id)", "Zoë 漢字 😀",
    };
    for (const char* name : names) {
        // The same text also goes into the device id, so it passes through the connect as well as
        // through postNickName.
        TestClient c = harness.player(std::string("device ") + name);
        EXPECT_EQ(c.call("postNickName", {{"useridx", c.useridx}, {"nickname", name}}).status(), 0);
        // An exact match rules out both stripping and doubled escaping. The names are shorter than
        // the 30 characters at which the next test sees them cut.
        EXPECT_EQ(c.call("getUserInfoAll").textOf("name"), name);
    }
    // A photo address on an allowed host (the content server's own) with SQL in it.
    const std::string photo = harness.gameServer().baseUrl() +
                              "photos/');DELETE%20FROM%20players;--.png?a=1&b=\"2\"'";
    TestClient c = harness.client();
    c.connect("device-photo", {{"photourl", photo}, {"email", "a'@b.c"}});
    EXPECT_EQ(c.call("getUserInfoAll").textOf("picture"), photo);

    // Two of these begin with a valid number, so a parser that stops at the first non-digit would
    // take them for 1.
    for (const char* idx : {"1 OR 1=1", "1; DROP TABLE plays", "' OR ''='"}) {
        EXPECT_EQ(c.call("getAdminGift", {{"giftidx", idx}}).status(), 200) << idx;
        EXPECT_EQ(c.call("stage/postStageUseItem", {{"playidx", idx}, {"item", "4"}}).status(), 200)
            << idx;
        EXPECT_EQ(c.call("postAdReward", {{"adtype", "1"}, {"adidx", idx}}).status(), 200) << idx;
    }
    // Everyone else's data is untouched.
    const TestClient::Reply all = bystander.call("getUserInfoAll");
    EXPECT_EQ(all.intOf("stage"), 1);
    EXPECT_EQ(all.doc["stages"].Size(), 1u);
}

TEST(InjectionTest, NamesAreCleanedOfControlsAndKeptShort) {
    ServerHarness harness;
    TestClient c = harness.player("device-n");
    // Controls and broken UTF-8 bytes are dropped without a space in their place. The limit counts
    // characters, not bytes: é takes two bytes in UTF-8, so a cut at 30 bytes would keep only 15
    // of them.
    const struct {
        std::string sent;
        std::string kept;
    } cases[] = {
        {"  Anna  ", "Anna"},
        {"Line\nBreak\x7f", "LineBreak"},
        {"Bad\xff\xfeUtf8", "BadUtf8"},
        {std::string(40, 'a'), std::string(30, 'a')},
        {"ééééééééééééééééééééééééééééééééé", "éééééééééééééééééééééééééééééé"},
    };
    for (const auto& k : cases) {
        c.call("postNickName", {{"useridx", c.useridx}, {"nickname", k.sent}});
        EXPECT_EQ(c.call("getUserInfoAll").textOf("name"), k.kept);
    }
    // Nothing is left of this name after cleaning, so it is refused instead of stored.
    EXPECT_EQ(c.call("postNickName", {{"useridx", c.useridx}, {"nickname", " \n "}}).status(), 200);
    EXPECT_EQ(c.call("postNickName", {{"useridx", "1' OR '1'='1"}, {"nickname", "Eve"}}).status(),
              200);
}

}  // namespace
}  // namespace servertest
