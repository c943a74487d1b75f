#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    for (const auto& [command, names] : commands) {
        for (const std::string& value : values) {
            TestClient::Fields fields;
            for (const std::string& name : names) {
                fields.emplace_back(name, value);
            }
            const TestClient::Reply r = c.call(command, fields);
            ASSERT_TRUE(r.isObject())
                << command << " = " << value.substr(0, 20) << ": HTTP " << r.http;
            const int status = r.status();
            EXPECT_TRUE(status == 0 || status == 200 || status == 400)
                << command << " = " << value.substr(0, 20) << ": " << status;
        }
    }
    // A body beyond the HTTP library's limit for forms is refused before any command runs.
    const TestClient::Reply huge = c.call("getUserInfo", {{"maxepisode", std::string(20000, '1')}});
    EXPECT_EQ(huge.http, 413);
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
    EXPECT_EQ(all.intOf("stage"), 0);
    EXPECT_EQ(all.intOf("life"), 17);
    EXPECT_EQ(c.call("getUserInfo").status(), 0);
}

}  // namespace
}  // namespace servertest
