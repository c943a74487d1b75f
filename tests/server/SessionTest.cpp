#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/ReceiptSigner.h"
#include "protocol/SignedIdentity.h"
#include "protocol/StoreKeyPair.h"

#include "server/PlayHelpers.h"
#include "server/ServerHarness.h"

namespace servertest {
namespace {

TEST(SessionTest, ConnectOpensASessionThatEveryOtherCommandNeeds) {
    ServerHarness harness;
    TestClient c = harness.client();
    const TestClient::Reply connect = c.connect("device-a");
    ASSERT_EQ(connect.status(), 0) << connect.json;
    EXPECT_EQ(connect.textOf("sessionkey").size(), 32u);
    EXPECT_EQ(connect.textOf("sessionkey").find_first_not_of("0123456789abcdef"),
              std::string::npos);
    EXPECT_NE(connect.textOf("useridx"), "<missing>");
    EXPECT_EQ(connect.intOf("stage"), 0);
    EXPECT_EQ(connect.textOf("resource_version"), "0007");  // the newest pack folder

    EXPECT_EQ(c.call("getUserInfo").status(), 0);
    const std::string key = c.sessionKey;
    for (const char* bad : {"", "00000000000000000000000000000000", "' OR '1'='1"}) {
        c.sessionKey = bad;
        EXPECT_EQ(c.call("getUserInfo").status(), 100) << bad;
    }
    c.sessionKey = key;
    EXPECT_EQ(c.call("getUserInfo").status(), 0);

    // The same device comes back as the same player, under a new key.
    TestClient again = harness.client();
    EXPECT_EQ(again.connect("device-a").textOf("useridx"), connect.textOf("useridx"));
    EXPECT_NE(again.sessionKey, key);
    EXPECT_EQ(c.call("getUserInfo").status(), 100);  // one live session per player
}

TEST(SessionTest, SessionsExpireAfterAnIdleStretchAndStayAliveWhileUsed) {
    ServerHarness harness([](server::ServerConfig& config) { config.sessionTtlSeconds = 600; });
    TestClient c = harness.player("device-b");
    for (int i = 0; i < 4; ++i) {
        harness.advance(500);
        EXPECT_EQ(c.call("getUserInfo").status(), 0) << i;
    }
    harness.advance(601);
    EXPECT_EQ(c.call("getUserInfo").status(), 100);
    EXPECT_EQ(c.call("getUserInfo").status(), 100);
    c.connect("device-b");
    EXPECT_EQ(c.call("getUserInfo").status(), 0);
}

std::string signedLogin(const ServerHarness& harness, const std::string& userId,
                        const std::string& deviceId, std::int64_t issuedAt,
                        const std::string& privatePem = "") {
    const auto signer = protocol::ReceiptSigner::fromPem(
        privatePem.empty() ? harness.storeKeys().privatePem : privatePem);
    return protocol::SignedIdentity{userId, deviceId, issuedAt}.toToken(*signer);
}

TEST(SessionTest, SocialAccountsLogInWithTheirKeyOnAnyDevice) {
    ServerHarness harness;
    TestClient first = harness.client();
    const TestClient::Reply connect = first.connect(
        "phone",
        {{"userid", "fb-42"}, {"identity", signedLogin(harness, "fb-42", "phone", harness.now())}});
    const std::string userKey = connect.textOf("userkey");
    ASSERT_EQ(userKey.size(), 32u);

    TestClient other = harness.client();
    EXPECT_EQ(other
                  .connect("tablet",
                           {{"userid", "fb-42"},
                            {"identity", signedLogin(harness, "fb-42", "tablet", harness.now())}})
                  .textOf("useridx"),
              connect.textOf("useridx"));

    TestClient login = harness.client();
    const TestClient::Reply ok = login.call("login", {{"userid", "fb-42"}, {"userkey", userKey}});
    EXPECT_EQ(ok.status(), 0);
    EXPECT_EQ(ok.textOf("useridx"), connect.textOf("useridx"));
    EXPECT_EQ(login.call("getUserInfo").status(), 0);
    for (const auto& [user, key] :
         {std::pair<std::string, std::string>{"fb-42", "wrong"}, {"fb-43", userKey}, {"", ""}}) {
        TestClient bad = harness.client();
        EXPECT_EQ(bad.call("login", {{"userid", user}, {"userkey", key}}).status(), 400);
    }
}

// Another player's social id, with no statement, a forged, foreign, stale or replaced one,
// opens only an account of the attacker's own device; the owner's session goes on.
TEST(SessionTest, ASocialIdWithoutTheHostsSignatureOpensNoAccount) {
    ServerHarness harness;
    TestClient owner = harness.client();
    const std::int64_t loggedIn = harness.now();
    const TestClient::Reply mine = owner.connect(
        "owner-phone",
        {{"userid", "fb-7"}, {"identity", signedLogin(harness, "fb-7", "owner-phone", loggedIn)}});
    ASSERT_EQ(mine.status(), 0);
    harness.advance(60);
    // The owner logs in again: the earlier statement is replaced.
    ASSERT_EQ(
        owner
            .connect("owner-phone",
                     {{"userid", "fb-7"},
                      {"identity", signedLogin(harness, "fb-7", "owner-phone", harness.now())}})
            .textOf("useridx"),
        mine.textOf("useridx"));
    const protocol::StoreKeyPair foreignKeys = *protocol::StoreKeyPair::generate();
    std::string forged = signedLogin(harness, "fb-7", "thief", harness.now());
    forged[forged.size() / 3] = forged[forged.size() / 3] == 'A' ? 'B' : 'A';
    const struct {
        const char* what;
        std::string identity;
    } cases[] = {
        {"the social id alone", ""},
        {"a forged statement", forged},
        {"a statement for another device",
         signedLogin(harness, "fb-7", "owner-phone", harness.now())},
        {"a statement of another key",
         signedLogin(harness, "fb-7", "thief", harness.now(), foreignKeys.privatePem)},
        {"a replayed earlier statement", signedLogin(harness, "fb-7", "thief", loggedIn)},
        {"a statement older than a month",
         signedLogin(harness, "fb-7", "thief", harness.now() - 31 * 86400)},
        {"not a statement at all", "e30=.AAAA"},
    };
    int device = 0;
    for (const auto& k : cases) {
        TestClient thief = harness.client();
        const TestClient::Reply r = thief.connect("thief-" + std::to_string(device++),
                                                  {{"userid", "fb-7"}, {"identity", k.identity}});
        ASSERT_EQ(r.status(), 0) << k.what;
        EXPECT_NE(r.textOf("useridx"), mine.textOf("useridx")) << k.what;
        EXPECT_NE(r.textOf("userkey"), mine.textOf("userkey")) << k.what;
    }
    EXPECT_EQ(owner.call("getUserInfo").status(), 0);
}

TEST(SessionTest, ADeviceOpensOnlyAFewNewAccountsADay) {
    ServerHarness harness;
    std::vector<std::string> ids;
    for (int i = 0; i < 4; ++i) {
        const std::string user = "fb-" + std::to_string(100 + i);
        TestClient c = harness.client();
        ids.push_back(
            c.connect("shared-device",
                      {{"userid", user},
                       {"identity", signedLogin(harness, user, "shared-device", harness.now())}})
                .textOf("useridx"));
    }
    // The first social login takes over the device's own player; each later one is new.
    EXPECT_EQ(ids[0], "1");
    EXPECT_EQ(ids[1], "2");
    EXPECT_EQ(ids[2], "3");
    EXPECT_EQ(ids[3], "<missing>");  // refused: three new accounts today already
    harness.advance(86400);
    TestClient later = harness.client();
    EXPECT_EQ(
        later
            .connect("shared-device",
                     {{"userid", "fb-103"},
                      {"identity", signedLogin(harness, "fb-103", "shared-device", harness.now())}})
            .textOf("useridx"),
        "4");
}

TEST(SessionTest, AResentCommandIsAnsweredFromRecordAndNotAppliedTwice) {
    ServerHarness harness;
    TestClient c = harness.player("device-c");
    const auto buy = [&](const std::string& paymentId) {
        return c.build(
            "payment/postBuyProduct",
            {{"product_code", "5dc9964a531c0"}, {"payment_id", paymentId}, {"usecoin", "1"}});
    };
    protocol::WireParams request = buy("5dc9964a531c0|1|100");
    const TestClient::Reply first = c.post(request);
    ASSERT_EQ(first.status(), 0) << first.json;
    EXPECT_EQ(first.intOf("coin"), 25);

    // The answer was lost: the game sends the same request again, "sessionkey" twice.
    const TestClient::Reply again = c.resend(request);
    EXPECT_EQ(again.json, first.json);
    // The session expired meanwhile: 100, a new connect, and the third send is still a repeat.
    harness.advance(4000);
    EXPECT_EQ(c.resend(request).status(), 100);
    c.connect("device-c");
    EXPECT_EQ(request.count("sessionkey"), 3u);
    EXPECT_EQ(c.resend(request).intOf("coin"), 25);
    EXPECT_EQ(c.call("getUserInfo").intOf("coin"), 25);

    // A new purchase with the same content is a new command, and so is a first send.
    EXPECT_EQ(c.post(buy("5dc9964a531c0|1|101")).intOf("coin"), 0);
}

// Two alike commands in a row are two commands, whatever happened to the first attempt of the
// second; only the request's own id makes a send a repeat.
TEST(SessionTest, AlikeCommandsInARowAreEachApplied) {
    ServerHarness harness;
    TestClient c = harness.player("device-twice");
    ASSERT_EQ(c.call("postItemUnlock").intOf("hint"), 3);
    const TestClient::Reply first = startStage(c, 1);
    const std::string playIdx = first.textOf("playidx");
    const auto useHint = [&] {
        return c.build("stage/postStageUseItem", {{"playidx", playIdx}, {"item", "4"}});
    };
    protocol::WireParams one = useHint();
    EXPECT_EQ(c.post(one).intOf("hint"), 2);
    // The second hint's first attempt never arrived; its resend is a new command all the same.
    protocol::WireParams two = useHint();
    EXPECT_EQ(c.resend(two).intOf("hint"), 1);
    EXPECT_EQ(c.resend(two).intOf("hint"), 1);
    EXPECT_EQ(c.resend(one).intOf("hint"), 2);  // the first one's answer, from record
    EXPECT_EQ(c.call("getUserInfo").intOf("hint"), 1);

    // A client without ids gets each send applied; the hints run out, nothing goes negative.
    c.withRequestIds = false;
    protocol::WireParams plain = useHint();
    EXPECT_EQ(c.post(plain).intOf("hint"), 0);
    EXPECT_EQ(c.resend(plain).status(), 200);
    EXPECT_EQ(c.call("getUserInfo").intOf("hint"), 0);
}

// Other players fetch a player's photo, so only https on a configured host, or the content
// server's own address, is kept; anything else leaves the photo as it was.
TEST(SessionTest, PhotoAddressesAreKeptOnlyOnSafeHosts) {
    ServerHarness harness(
        [](server::ServerConfig& config) { config.pictureHosts = {"graph.example"}; });
    const std::string own = harness.gameServer().baseUrl() + "photos/1.png";
    const struct {
        std::string url;
        bool kept;
    } cases[] = {
        {"https://graph.example/p/1.png", true},
        {"https://GRAPH.example/p/2.png?size=80", true},
        {own, true},
        {"http://graph.example/p/3.png", false},
        {"https://graph.example.evil/p.png", false},
        {"https://graph.example@evil.example/p.png", false},
        {"https://graph.example:8443/p.png", false},
        {"https://evil.example/p.png", false},
        {"javascript:alert(1)", false},
        {"https://graph.example/a b.png", false},
        {harness.gameServer().baseUrl() + "../etc/passwd", false},
        {"https://graph.example/" + std::string(600, 'a'), false},
    };
    TestClient c = harness.player("device-photo");
    std::string kept;
    for (const auto& k : cases) {
        c.connect("device-photo", {{"photourl", k.url}});
        if (k.kept) {
            kept = k.url;
        }
        EXPECT_EQ(c.call("getUserInfo").textOf("picture"), kept) << k.url.substr(0, 60);
    }
}

}  // namespace
}  // namespace servertest
