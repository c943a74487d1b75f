/*
 * Checks which nicknames the server refuses, and that a refusal leaves the stored name alone.
 * Names come in by two ways, postNickName and the username sent along with a connect, and they
 * differ in their answer: the first reports a reason, the second succeeds and ignores the name.
 */
#include <gtest/gtest.h>

#include "server/ServerHarness.h"
#include "server/TextRules.h"

namespace servertest {
namespace {

TEST(NicknameTest, ARefusedNameAnswersWhyAndKeepsTheOldOne) {
    ServerHarness harness;
    TestClient c = harness.player("device-nick");
    ASSERT_EQ(c.call("postNickName", {{"useridx", c.useridx}, {"nickname", "  Mira "}}).status(),
              0);
    // A name is judged after cleaning, so blanks and controls alone count as empty. Reserved words
    // match whatever their case or the spaces around them.
    const struct {
        const char* sent;
        const char* reason;
    } refused[] = {
        {"", "empty"},      {" \n\t ", "empty"},     {"\x01\x7f", "empty"},
        {"Me", "reserved"}, {" guest ", "reserved"}, {"GUEST", "reserved"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.sent);
        const TestClient::Reply reply =
            c.call("postNickName", {{"useridx", c.useridx}, {"nickname", r.sent}});
        EXPECT_EQ(reply.status(), 200);
        EXPECT_EQ(reply.textOf("reason"), r.reason);
        EXPECT_FALSE(reply.has("name"));
        EXPECT_EQ(c.call("getUserInfoAll").textOf("name"), "Mira");
    }
    // Names that only hold a placeholder are fine.
    const TestClient::Reply ok =
        c.call("postNickName", {{"useridx", c.useridx}, {"nickname", "Guesthouse Meg"}});
    EXPECT_EQ(ok.status(), 0);
    EXPECT_EQ(ok.textOf("name"), "Guesthouse Meg");
}

TEST(NicknameTest, AConnectWithARefusedNameKeepsTheChosenOne) {
    ServerHarness harness;
    TestClient c = harness.player("device-keep");
    ASSERT_EQ(c.call("postNickName", {{"useridx", c.useridx}, {"nickname", "Jun"}}).status(), 0);
    for (const char* sent : {"Guest", "Me", " "}) {
        // A new client with the same device id reaches the same player, as a reinstalled or
        // restarted game would.
        TestClient again = harness.client();
        ASSERT_EQ(again.connect("device-keep", {{"username", sent}}).status(), 0);
        EXPECT_EQ(again.call("getUserInfoAll").textOf("name"), "Jun") << sent;
    }
    // Asks the rule directly, without a server: a name in Hangul has no fault.
    EXPECT_EQ(server::TextRules::nicknameFault("김민지"), "");
}

}  // namespace
}  // namespace servertest
