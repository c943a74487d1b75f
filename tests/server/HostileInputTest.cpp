/*
 * Sends hostile input to a running server through one TestClient and checks the answers: bad
 * parameter values, an oversized body, members of the wrong type and numbers beyond 32 bits. A
 * single player with one open play makes the calls, so damage done by an early request can still
 * show when the last lines read the player's state back. The order matters for that reason: the
 * stage is started first, and the closing counts hold only if nothing later spends lives or clears
 * a stage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/WireEnvelope.h"
#include "server/PlayHelpers.h"
#include "server/ServerHarness.h"

namespace servertest {
namespace {

// Every command with every one of its parameters set to hostile values answers a well-formed
// refusal or success: no crash, no server error, no wrapped-around number taken for a real one.
TEST(HostileInputTest, NoParameterValueBreaksACommand) {
    ServerHarness harness;
    TestClient c = harness.player("device-hostile");
    startStage(c, 1);
    // Many of these are traps for a lenient number parser. 4294967297 is 2^32 + 1 and becomes 1
    // when cut to 32 bits, the longest run of nines does not fit 64 bits, and 400 sevens exceed
    // even a double. "1e3", "0x10" and the padded ones would pass a parser that takes more than
    // plain digits, and \xff\xfe is not valid UTF-8.
    const std::vector<std::string> values = {"",
                                             "-1",
                                             "0",
                                             "4294967297",
                                             "999999999999999",
                                             "9999999999999999999999",
                                             "1e3",
                                             "0x10",
                                             " 1",
                                             "1 ",
                                             "abc",
                                             "\xff\xfe",
                                             std::string(400, '7'),
                                             "null",
                                             "{\"a\":1}",
                                             "1,2,3"};
    const std::vector<std::pair<std::string, std::vector<std::string>>> commands = {
        {"getUserInfoAll", {"maxepisode", "checkdaily", "checkoffer"}},
        {"getUserEpisode", {"episode", "maxepisode"}},
        {"stage/postStageStart", {"episode", "stage", "gametype"}},
        {"stage/getMatchStageInfo", {"stage", "episode", "gametype"}},
        {"stage/postStageCompleted",
         {"stage", "episode", "step", "playidx", "star", "bestscore", "timelist", "playtime",
          "gametype", "weeklyidx"}},
        {"stage/postStageUseItem", {"playidx", "item"}},
        {"stage/postStageAdsItem", {"stage", "episode", "gametype", "item"}},
        {"weekly/getLeaderBoard", {"weeklyidx"}},
        {"episode/postTicketing", {"episode", "ticket"}},
        {"postLandmarkReward", {"episode", "hintcount"}},
        {"payment/postBuyProduct",
         {"deviceid", "playerid", "product_code", "payment_id", "receipt", "receiptCipheredPayload",
          "usecoin", "signed_request", "offertype", "restore"}},
        {"postAdPlay", {"adtype"}},
        {"postAdReward", {"adtype", "adidx", "amount"}},
        {"getDailyStamp", {"ver"}},
        {"getAdminGift", {"giftidx"}},
        {"postAdminGift", {"giftidx"}},
        {"postNickName", {"useridx", "nickname"}},
        {"postUpdateAvatar", {"type"}},
    };
    // All parameters of a command carry the same value in one request, which makes 18 * 16 = 288
    // calls over one session.
    for (const auto& [command, names] : commands) {
        for (const std::string& value : values) {
            TestClient::Fields fields;
            for (const std::string& name : names) {
                fields.emplace_back(name, value);
            }
            const TestClient::Reply r = c.call(command, fields);
            // This is an ASSERT because the status below can only be read from an object. The
            // value is cut to 20 characters to keep the 400 digits out of the message.
            ASSERT_TRUE(r.isObject())
                << command << " = " << value.substr(0, 20) << ": HTTP " << r.http;
            const int status = r.status();
            // A refusal arrives as status 200 or 400 inside the reply, so a 500 fails here even
            // when the HTTP exchange itself went well.
            EXPECT_TRUE(status == 0 || status == 200 || status == 400)
                << command << " = " << value.substr(0, 20) << ": " << status;
        }
    }
    // One body limit for every content type, refused before any command runs.
    const std::string big = protocol::WireEnvelope::requestBody(
        c.key, c.build("getUserInfo", {{"maxepisode", std::string(70000, '1')}}).toJson());
    for (const char* type :
         {"application/x-www-form-urlencoded", "text/plain", "application/octet-stream"}) {
        EXPECT_EQ(c.rawBody(big, type).http, 413) << type;
    }
    // Together with the 413 above this brackets the limit: 70000 digits are too much, 20000 still
    // get through and the command succeeds.
    EXPECT_EQ(c.call("getUserInfo", {{"maxepisode", std::string(20000, '1')}}).status(), 0);
    // Members that are not text are refused whole, however deep they nest, needing no session.
    const std::string deep =
        "{\"cmd\":\"login\",\"userid\":" + std::string(10000, '[') + std::string(10000, ']') + "}";
    // The 10000 nested arrays would exhaust the stack of a parser that recurses without a limit.
    // The second body is harmless in shape and differs from a good request only in holding a
    // number where text is expected.
    for (const std::string& json : {deep, std::string(R"({"cmd":"getUserInfo","n":5})")}) {
        const std::string body = protocol::WireEnvelope::requestBody(c.key, json);
        EXPECT_EQ(c.rawBody(body, "text/plain").http, 400) << json.substr(0, 30);
    }
    // Numbers that wrap around to a real stage in 32 bits are not taken for it.
    EXPECT_EQ(c.call("stage/postStageStart",
                     {{"episode", "1"}, {"stage", "4294967297"}, {"gametype", "1"}})
                  .status(),
              200);
    EXPECT_EQ(c.call("stage/postStageAdsItem",
                     {{"stage", "4294967297"}, {"episode", "1"}, {"gametype", "1"}, {"item", "10"}})
                  .status(),
              200);
    // Nothing above started or booked a stage other than the one opened first.
    const TestClient::Reply all = c.call("getUserInfoAll");
    // Stage 0 shows that no completion was booked, and a further accepted start would have left
    // fewer lives than 17.
    EXPECT_EQ(all.intOf("stage"), 0);
    EXPECT_EQ(all.intOf("life"), 17);
    EXPECT_EQ(c.call("getUserInfo").status(), 0);
}

}  // namespace
}  // namespace servertest
