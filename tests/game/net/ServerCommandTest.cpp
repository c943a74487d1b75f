/*
 * Checks the JSON that the ServerCommand builders produce, without sending anything. A test fills
 * the shared UserInfo with a profile, calls a builder and compares the whole parameter text, so
 * both the member names and their order are fixed. Some values come from the arguments and others
 * from the profile, the host or stored settings, which is why that state must be in place before a
 * builder runs.
 */
#include "net/ServerCommand.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/StoreKeys.h"
#include "data/UserInfo.h"
#include "engine/platform/UserDefault.h"
#include "game/net/NetTest.h"

namespace {

using Request = ServerCommand::Request;

class ServerCommandTest : public nettest::NetTest {
  protected:
    void SetUp() override {
        NetTest::SetUp();
        // The purchase case expects this id as its playerid, so it has to be set before the
        // command is built.
        host->signedIn = true;
        host->playerId = "gp-7";
    }
    // A profile in episode 3, with or without a weekly tournament.
    static void profile(const char* weeklyidx) {
        // The three episodes are what make the expected texts say "episode":"3". An empty
        // weeklyidx stands for a profile without a tournament.
        rapidjson::Document doc;
        doc.Parse((std::string(R"({"useridx":"u-5","name":"Ada","weeklyidx":")") + weeklyidx +
                   R"(","picture":"http://p/1.png","episodes":[{"episode":1},{"episode":2},)"
                   R"({"episode":3}]})")
                      .c_str());
        UserInfo::getInstance()->setUserinfoAll(doc);
    }
};

TEST_F(ServerCommandTest, EveryCommandCarriesItsParametersInOrder) {
    struct Case {
        const char* weekly;
        // Holds a function and not a finished request, because a builder reads the profile when it
        // runs and the profile is loaded later, case by case.
        std::function<Request()> build;
        std::string expected;
    };
    // The values differ from one another so that swapped fields would show in the text: stage 12,
    // step 5, star 2, best score 23 and play time 41.
    ServerCommand::StageResult result{12, 5, "play-3", 2, 23, "1.50,3.00", "41"};
    // The two cases using this and the stage result capture them by reference, so both must live
    // until the loop below has finished.
    ServerCommand::StorePurchase purchase{
        "gem_pack_2", "order-9", "{payload}", "sig==", "tok", 3, true};
    // Running a command with and without a weekly tournament shows two ways to treat an empty
    // weeklyidx: postStageCompleted leaves the member out, while getLeaderBoard sends "2". The
    // flag passed to postStageStart as false gives gametype "1", and the one passed to
    // postStageAdsItem as true gives "2". Numbers and flags go out as strings, so restore is "1"
    // and not true.
    const std::vector<Case> cases = {
        {"", [] { return ServerCommand::login(nullptr); },
         R"({"cmd":"login","userid":"","userkey":""})"},
        {"", [] { return ServerCommand::getUserInfoAll(nullptr); },
         R"({"cmd":"getUserInfoAll","maxepisode":"24","checkdaily":"1","checkoffer":"1"})"},
        {"", [] { return ServerCommand::getUserEpisode(7, nullptr); },
         R"({"cmd":"getUserEpisode","episode":"7","maxepisode":"24","checkdaily":"1",)"
         R"("checkoffer":"1"})"},
        {"", [] { return ServerCommand::postStageStart(45, false, nullptr); },
         R"({"cmd":"stage/postStageStart","episode":"3","stage":"45","gametype":"1"})"},
        {"", [] { return ServerCommand::getMatchStageInfo(45, nullptr); },
         R"({"cmd":"stage/getMatchStageInfo","stage":"45","episode":"3","gametype":"1"})"},
        {"", [&] { return ServerCommand::postStageCompleted(result, nullptr); },
         R"({"cmd":"stage/postStageCompleted","stage":"12","episode":"3","step":"5",)"
         R"("playidx":"play-3","star":"2","bestscore":"23","timelist":"1.50,3.00",)"
         R"("playtime":"41","gametype":"1"})"},
        {"w-8", [&] { return ServerCommand::postStageCompleted(result, nullptr); },
         R"({"cmd":"stage/postStageCompleted","stage":"12","episode":"3","step":"5",)"
         R"("playidx":"play-3","star":"2","bestscore":"23","timelist":"1.50,3.00",)"
         R"("playtime":"41","gametype":"1","weeklyidx":"w-8"})"},
        {"", [] { return ServerCommand::postLandmarkCompleted(9, 1, 5, nullptr); },
         R"({"cmd":"stage/postStageCompleted","stage":"9","episode":"3","step":"1",)"
         R"("star":"3","bestscore":"5","gametype":"2"})"},
        {"", [] { return ServerCommand::postStageUseItem("play-3", 4, nullptr); },
         R"({"cmd":"stage/postStageUseItem","playidx":"play-3","item":"4"})"},
        {"", [] { return ServerCommand::postStageAdsItem(9, true, nullptr); },
         R"({"cmd":"stage/postStageAdsItem","stage":"9","episode":"3","gametype":"2",)"
         R"("item":"10"})"},
        {"", [] { return ServerCommand::getLeaderBoard(nullptr); },
         R"({"cmd":"weekly/getLeaderBoard","weeklyidx":"2"})"},
        {"w-8", [] { return ServerCommand::getLeaderBoard(nullptr); },
         R"({"cmd":"weekly/getLeaderBoard","weeklyidx":"w-8"})"},
        {"", [] { return ServerCommand::postTicketing(2, nullptr); },
         R"({"cmd":"episode/postTicketing","episode":"3","ticket":"2"})"},
        {"", [] { return ServerCommand::postLandmarkReward(3, 6, nullptr); },
         R"({"cmd":"postLandmarkReward","episode":"3","hintcount":"6"})"},
        {"", [&] { return ServerCommand::postBuyProduct(purchase, nullptr); },
         R"({"cmd":"payment/postBuyProduct","deviceid":"device-net-1","playerid":"gp-7",)"
         R"("product_code":"gem_pack_2","payment_id":"order-9","receipt":"{payload}",)"
         R"("receiptCipheredPayload":"sig==","usecoin":"0","signed_request":"tok",)"
         R"("offertype":"3","restore":"1"})"},
        {"", [] { return ServerCommand::postBuyProductWithGems("life_5", "g-1", nullptr); },
         R"({"cmd":"payment/postBuyProduct","product_code":"life_5","payment_id":"g-1",)"
         R"("usecoin":"1"})"},
        {"", [] { return ServerCommand::postAdPlay(1, nullptr); },
         R"({"cmd":"postAdPlay","adtype":"1"})"},
        {"", [] { return ServerCommand::postAdReward(2, "ad-4", 15, nullptr); },
         R"({"cmd":"postAdReward","adtype":"2","adidx":"ad-4","amount":"15"})"},
        {"", [] { return ServerCommand::getDailyStamp(nullptr); },
         R"({"cmd":"getDailyStamp","ver":"1"})"},
        {"", [] { return ServerCommand::postDailyStamp(nullptr); },
         R"({"cmd":"postDailyStamp","ver":"1"})"},
        {"", [] { return ServerCommand::postItemUnlock(nullptr); }, R"({"cmd":"postItemUnlock"})"},
        {"", [] { return ServerCommand::getAdminGift("31", nullptr); },
         R"({"cmd":"getAdminGift","giftidx":"31"})"},
        {"", [] { return ServerCommand::postAdminGift("31", nullptr); },
         R"({"cmd":"postAdminGift","giftidx":"31"})"},
        {"", [] { return ServerCommand::getWelcomebackGift(nullptr); },
         R"({"cmd":"getWelcomebackGift"})"},
        {"", [] { return ServerCommand::postWelcomebackGift(nullptr); },
         R"({"cmd":"postWelcomebackGift"})"},
        {"", [] { return ServerCommand::postNickName("Zed", nullptr); },
         R"({"cmd":"postNickName","useridx":"u-5","nickname":"Zed"})"},
        {"", [] { return ServerCommand::postUpdateAvatar(4, nullptr); },
         R"({"cmd":"postUpdateAvatar","type":"4"})"},
    };
    for (const Case& c : cases) {
        // Loads the profile before every build, so a weeklyidx of "w-8" from one case does not
        // leak into the next.
        profile(c.weekly);
        Request r = c.build();
        ASSERT_NE(r, nullptr);
        // The request has not been sent, so the text holds only the command and its own
        // parameters. The session key, version members and request id are added on sending.
        EXPECT_EQ(r->getParamsJson(), c.expected);
        // Building a command must not start it; sending is left to whoever receives the request.
        EXPECT_EQ(r->getState(), REQUEST_WAITING);
    }
}

TEST_F(ServerCommandTest, ConnectSendsDeviceAndProfileInOrder) {
    // Supplies the display name and photo address that the expected text repeats; the setters
    // below add the account fields.
    profile("");
    UserInfo* user = UserInfo::getInstance();
    user->setUserId("fb-1");
    user->setEmail("ada@example.org");
    user->setIdentity("signed.login");
    struct Case {
        std::string primary, secondary, nickname, playerid, username;
    };
    // The first case has both player ids and no nickname, so the primary id "gp-a" and the profile
    // name are sent. The second has no primary id and a stored nickname, so "gp-b" and "Nick" take
    // their place.
    for (const Case& c :
         {Case{"gp-a", "gp-b", "", "gp-a", "Ada"}, Case{"", "gp-b", "Nick", "gp-b", "Nick"}}) {
        user->setPlayerIds(c.primary, c.secondary);
        // Written in both cases, even when empty, so that a nickname left in the stored settings
        // cannot replace the profile name.
        engine::UserDefault::getInstance()->setStringForKey(KEY_USER_NICKNAME, c.nickname);
        // One of the raw strings needs the delimiter x because its text contains a closing bracket
        // followed by a quote, after "(test", which would end a plain raw string too early.
        EXPECT_EQ(ServerCommand::connect(nullptr)->getParamsJson(),
                  R"({"cmd":"mobile/connect","language":"de","country":"AT",)"
                  R"x("deviceid":"device-net-1","agent":"GlimmerGallery/1.4.2 (test)",)x"
                  R"("adflag":"","playerid":")" +
                      c.playerid + R"(","userid":"fb-1","username":")" + c.username +
                      R"(","photourl":"http://p/1.png","email":"ada@example.org",)"
                      R"("identity":"signed.login"})");
    }
}

}  // namespace
