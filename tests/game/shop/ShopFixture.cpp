/*
 * Runs the client's shop code against a real game server inside the test process, with a host that
 * only records what it is asked to do. SetUp registers the host functions, hands the server the
 * public half of a signing key and starts it; a test then calls connect for a session and profile.
 * Requests move only while frames are stepped, so settle and runUntil drive the loop until a
 * condition holds. Purchases and videos finish only when the test sends the host's report itself,
 * with receiptJson supplying a signed receipt. The client singletons go down before the server.
 */
#include "game/shop/ShopFixture.h"

#include <chrono>
#include <fstream>
#include <thread>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "account/NoticePopup.h"
#include "app/GameManager.h"
#include "app/StoreKeys.h"
#include "bridge/EncryptUtil.h"
#include "data/PaymentConfig.h"
#include "data/UserInfo.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/UserDefault.h"
#include "episode/EpisodeMain.h"
#include "game/net/GameTimeClock.h"
#include "net/NetworkHandler.h"
#include "net/ServerCommand.h"
#include "protocol/StoreKeyPair.h"
#include "protocol/StoreReceipt.h"
#include "shop/AdsUtil.h"
#include "shop/IapUtil.h"
#include "text/LanguageManager.h"
#include "ui/SpriteButton.h"

namespace {

// The shops' and offers' pictures, plain colours at the assets' sizes.
constexpr FixturePicture kShopPictures[] = {
    {"images/common/cbg/cbg_title.png", 340, 70},
    {"images/common/cbg/cbg_green.png", 100, 100},
    {"images/common/btn/btn_r.png", 210, 62},
    {"images/common/btn/btn_sr.png", 150, 50},
    {"images/common/btn/btn_ssy.png", 130, 44},
    {"images/common/btn/btn_sb.png", 130, 44},
    {"images/common/btn/btn_sy.png", 130, 44},
    {"images/common/icon/dollar_s.png", 26, 26},
    {"images/common/icon/won_s.png", 26, 26},
    {"images/common/icon/dia_s.png", 28, 28},
    {"images/common/icon/watch_s.png", 28, 28},
    {"images/common/icon/dia1.png", 90, 80},
    {"images/common/icon/dia2.png", 90, 80},
    {"images/common/icon/dia3.png", 90, 80},
    {"images/common/icon/dia4.png", 90, 80},
    {"images/common/icon/dia5.png", 90, 80},
    {"images/common/icon/dia6.png", 90, 80},
    {"images/common/item/film.png", 70, 70},
    {"images/common/item/hint.png", 70, 70},
    {"images/panels/cbg_offer.png", 170, 90},
    {"images/panels/bf_offer_icon.png", 110, 110},
    {"images/panels/xmas_offer_icon.png", 110, 110},
    {"images/panels/valentine_offer_icon.png", 110, 110},
    {"images/popup/shop/cbg02.png", 100, 150},
    {"images/popup/shop/icon_back.png", 30, 30},
    {"images/popup/shop/icon_more.png", 30, 30},
    {"images/popup/shop/icon_gem.png", 36, 36},
    {"images/popup/shop/icon_best.png", 76, 40},
    {"images/popup/shop/icon_hot.png", 76, 40},
    {"images/popup/shop/icon_top.png", 76, 40},
    {"images/popup/shop/icon_sale.png", 64, 64},
    {"images/popup/shop/add_film.png", 120, 90},
    {"images/popup/shop/offer_bg.png", 560, 540},
    {"images/popup/shop/offer_cbg.png", 200, 100},
    {"images/popup/shop/offer_gem_cbg.png", 180, 200},
    {"images/popup/shop/offer_icon_plus.png", 50, 50},
    {"images/popup/shop/offer_icon_sale.png", 84, 84},
    {"images/popup/shop/offer_title_cbg.png", 420, 90},
    {"images/popup/shop/offer_xbtn.png", 60, 60},
    {"images/popup/offer/bf_offer_bg.png", 560, 520},
    {"images/popup/offer/bf_offer_itembg.png", 150, 170},
    {"images/popup/offer/bf_offer_plus.png", 50, 50},
    {"images/popup/offer/bf_offer_textbg.png", 460, 90},
    {"images/popup/offer/bf_offer_timebg.png", 240, 50},
    {"images/popup/offer/bf_offer_xbutton.png", 60, 60},
    {"images/popup/offer/xmas_offer_bg.png", 540, 420},
    {"images/popup/offer/xmas_offer_cha.png", 200, 150},
    {"images/popup/offer/xmas_offer_title.png", 420, 90},
    {"images/popup/offer/xmas_offer_cbg.png", 460, 200},
    {"images/popup/offer/xmas_offer_timebg.png", 260, 50},
    {"images/popup/offer/valentine_offer_bg.png", 600, 460},
    {"images/popup/offer/valentine_offer_itembg.png", 160, 170},
    {"images/popup/offer/valentine_offer_plus.png", 50, 50},
    {"images/popup/offer/valentine_offer_timebg.png", 260, 50},
    {"images/popup/offer/valentine_offer_xbutton.png", 60, 60},
};

// The gem shop test expects the captions "More" and "Back" literally, so those two entries and the
// test must change together.
constexpr char kShopTexts[] = R"({
  "common_txt_gem": "Gems", "common_button_more": "More", "common_button_back": "Back",
  "common_button_watch": "Watch", "popup_title_film_buy": "Films",
  "popup_txt_current_gem": "Your gems", "item_txt_hint": "Hints",
  "popup_title_firstoffer": "First Offer", "popup_msg_firstoffer": "Twice the gems!",
  "Black Friday Offer": "Black Friday",
  "popup_title_payment_success": "Thank You!",
  "popup_msg_payment_success": "Your items have arrived.",
  "popup_title_payment_failure": "Payment Failed",
  "popup_msg_payment_failure": "The purchase did not go through."
})";

// Sizes and colours here can reach the drawn shops, so a change may also call for new stored
// pictures of the gem shop.
constexpr char kShopStyles[] = R"({
  "popup_sans_002": {"fontname":"Berlin Sans FB Demi","fontsize":45,"fontcolor":"#FFFFFF",
                     "strokesize":3,"strokecolor":"#8B4A1F"},
  "popup_sans_005": {"fontname":"Berlin Sans FB Demi","fontsize":35,"fontcolor":"#5F2B11"},
  "popup_sans_006": {"fontname":"Berlin Sans FB Demi","fontsize":30,"fontcolor":"#FFFFFF",
                     "strokesize":2.5,"strokecolor":"#B85A00"},
  "popup_sans_014": {"fontname":"Berlin Sans FB Demi","fontsize":22,"fontcolor":"#FFFFFF",
                     "strokesize":2,"strokecolor":"#B3245C"},
  "popup_sans_017": {"fontname":"Berlin Sans FB Demi","fontsize":45,"fontcolor":"#FFC83D"},
  "popup_sans_018": {"fontname":"Berlin Sans FB Demi","fontsize":36,"fontcolor":"#FFFFFF"},
  "popup_sans_020": {"fontname":"Berlin Sans FB Demi","fontsize":24,"fontcolor":"#FFFFFF"},
  "ui_sans_004": {"fontname":"Berlin Sans FB Demi","fontsize":36,"fontcolor":"#FFFFFF"},
  "ui_sans_006": {"fontname":"Berlin Sans FB Demi","fontsize":36,"fontcolor":"#FFFFFF"},
  "btn_sans_004": {"fontname":"Berlin Sans FB Demi","fontsize":20,"fontcolor":"#FFFFFF",
                   "strokesize":1.5,"strokecolor":"#8A4B00"},
  "btn_sans_007": {"fontname":"Berlin Sans FB Demi","fontsize":40,"fontcolor":"#FF8A2B"},
  "popup_arial_008": {"fontname":"Arial","fontsize":24,"fontcolor":"#FFFFFF"},
  "popup_arial_011": {"fontname":"Arial","fontsize":24,"fontcolor":"#FFFFFF",
                      "strokesize":2.5,"strokecolor":"#6B3212"},
  "popup_arial_012": {"fontname":"Arial","fontsize":18,"fontcolor":"#FFFFFF"},
  "popup_arial_018": {"fontname":"Arial","fontsize":24,"fontcolor":"#FFFFFF"}
})";

// Gives the first argument if it is a string, else an empty string. A host call with a missing or
// mistyped argument is then recorded as a bare "buyInapp:" and fails the comparison in the test
// instead of throwing here.
std::string textArg(const std::vector<HostValue>& args) {
    const auto* s = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
    return s ? *s : std::string();
}

}  // namespace

// Order matters: the host functions are registered before the purchase and ad singletons are
// initialised, and verifyPem is filled before startServer copies it into the server's
// configuration. If an assertion fails here, the test body is skipped but TearDown still runs,
// which is why TearDown checks the server pointer.
void ShopTest::SetUp() {
    UiTest::SetUp();
    // Each test is a fresh run of the app: the map's once-a-run popups come again.
    EpisodeMain::resetStatics();
    addPictures(kShopPictures);
    useTexts(kShopTexts, kShopStyles);
    host = std::make_unique<nettest::TestHost>();
    host->add("initInapp", "()V", [](const auto&) { return HostValue{}; });
    host->add("initAds", "()V", [](const auto&) { return HostValue{}; });
    host->add("buyInapp", "(Ljava/lang/String;)V", [this](const auto& a) {
        hostCalls.push_back("buyInapp:" + textArg(a));
        return HostValue{};
    });
    // The lambda reads adReady at the time of each call, so a test can withdraw the video halfway
    // through.
    host->add("isReadyAds", "(Ljava/lang/String;)Z",
              [this](const auto&) { return HostValue{adReady}; });
    host->add("cacheAds", "(Ljava/lang/String;)V", [this](const auto& a) {
        hostCalls.push_back("cacheAds:" + textArg(a));
        return HostValue{};
    });
    host->add("playAds", "(Ljava/lang/String;)V", [this](const auto& a) {
        hostCalls.push_back("playAds:" + textArg(a));
        return HostValue{};
    });
    EncryptUtil::setKey(nettest::kCipherKey);
    GameConfig::m_Version = nettest::kAppVersion;
    // Generated once per process and shared by the tests, so the cost is paid once. A failed
    // generation is kept too, and every later SetUp in the same run then stops at the assertion
    // below.
    static const std::optional<protocol::StoreKeyPair> keys = protocol::StoreKeyPair::generate();
    ASSERT_TRUE(keys);
    signer = protocol::ReceiptSigner::fromPem(keys->privatePem);
    verifyPem = keys->publicPem;
    PaymentConfig::initPayment();
    startServer();
    IapUtil::getInstance()->init();
    AdsUtil::getInstance()->init();
}

// Stops the client side first, so no request layer is left talking to a server that is going away.
// The host goes after the singletons and the server, as its functions hold a pointer to this
// fixture.
void ShopTest::TearDown() {
    NetworkHandler::destroyInstance();
    engine::HttpClient::destroyInstance();
    UiTest::TearDown();
    IapUtil::destroyInstance();
    AdsUtil::destroyInstance();
    UserInfo::destroyInstance();
    if (server) {
        server->stop();
    }
    host.reset();
    EncryptUtil::setKey("");
    // The address is static and would otherwise carry a stopped server's URL into the next test.
    GameConfig::m_ServerUrl.clear();
}

// Can be called again in the middle of a test to change the faults or the clock. The running
// server is stopped first, because the assignment further down destroys the old object only after
// the new one has been built.
void ShopTest::startServer(const server::FaultPlan& faults) {
    if (server) {
        server->stop();
    }
    server::ServerConfig config;
    config.cipherKey = nettest::kCipherKey;
    config.seed = 7;
    // The same file for each start within a test, so a restarted server still finds the player,
    // the gems and the purchases booked before.
    config.databasePath = (root / "server.db").string();
    config.storeVerifyKeyPem = verifyPem;
    config.faults = faults;
    // Videos pay once their length has passed on the server's clock: the game's time here.
    config.clock = nettest::followGameTime();
    if (clockNow > 0) {
        // The value is copied and the clock stands still at it. Changing clockNow afterwards has
        // no effect until startServer is called again.
        config.clock = [now = clockNow] { return now; };
    }
    server = std::make_unique<server::GameServer>(config);
    std::string error;
    ASSERT_TRUE(server->start(&error)) << error;
    // The old request layer is dropped before the address changes, and the new one is initialised
    // only once the address is in place.
    NetworkHandler::destroyInstance();
    GameConfig::m_ServerUrl = server->baseUrl();
    NetworkHandler::getInstance()->initNetwork();
}

// Waits for both the episode scene and an empty queue, since the scene alone does not show that
// every request has been answered. A timeout ends only this function; the caller goes on with the
// failure recorded.
void ShopTest::connect() {
    GameManager* gm = GameManager::getInstance();
    gm->changeScene(SCENE_LOGIN, 1, 1);
    runner->stepFrames(1);
    gm->connect();
    ASSERT_TRUE(runUntil([&] {
        return gm->getCurrentSceneType() == SCENE_EPISODE &&
               !NetworkHandler::getInstance()->hasQueue();
    }));
}

// The server, its address and AdsUtil stay as they are. Nothing is written to or cleared from
// UserDefault directly here, so a saved purchase record can be picked up by the new IapUtil.
void ShopTest::restartApp() {
    NetworkHandler::destroyInstance();
    IapUtil::destroyInstance();
    UserInfo::destroyInstance();
    NetworkHandler::getInstance()->initNetwork();
    IapUtil::getInstance()->init();
    connect();
}

// The limit is real time, not game time. The condition is tested before the deadline and before
// any frame, so one that already holds returns true without moving the game. It runs once per pass
// and may have side effects, as in settle.
bool ShopTest::runUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        runner->stepFrames(1);
        // Gives the server's threads a chance to run between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The prompt is answered inside the condition, so a connection lost several times is retried each
// time until the queue empties or the time is up.
bool ShopTest::settle(double seconds) {
    return runUntil(
        [] {
            if (NetworkHandler::m_ReconnectStatus == 1) {
                NetworkHandler::getInstance()->reconnect();
            }
            return !NetworkHandler::getInstance()->hasQueue();
        },
        seconds);
}

// The signature covers the exact payload text that is sent along, so both must come from the same
// string. Order GGDEV.0100, for example, gets the token "token-GGDEV.0100", which appears in the
// receipt and again as a field of its own. Needs the signer that SetUp creates.
std::string ShopTest::receiptJson(const std::string& orderId, const std::string& productId) const {
    const protocol::StoreReceipt receipt{orderId, productId, "token-" + orderId, 1766534400000};
    const std::string payload = receipt.toPayload();
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    // Only the first pair names its type; the braced ones after it are converted to the same type.
    for (const auto& [key, value] : {std::pair<const char*, std::string>{"orderid", orderId},
                                     {"payload", payload},
                                     {"signature", signer->sign(payload)},
                                     {"token", receipt.token},
                                     {"productid", productId}}) {
        w.Key(key);
        w.String(value.c_str());
    }
    w.EndObject();
    return buffer.GetString();
}

// Reloads the profile, so it also overwrites the client's own gem count. Check that count first if
// the two are to be compared. On a timeout the test is marked failed and the old count is
// returned.
int ShopTest::serverCoin() {
    GameManager::getInstance()->onLoadUserInfo();
    EXPECT_TRUE(settle());
    return UserInfo::getInstance()->getCoin();
}

std::vector<NoticePopup*> ShopTest::notices() const {
    return shown<NoticePopup>();
}

std::string ShopTest::pendingRecord() const {
    return engine::UserDefault::getInstance()->getStringForKey(KEY_PAYMENT_INFO);
}

// The position is in the parent's coordinates, so the parent converts it; a node without a parent
// cannot be tapped.
void ShopTest::tapNode(engine::Node* node) {
    ASSERT_NE(node, nullptr);
    // Buttons drop clicks closer than 150 ms of wall-clock time to their last one.
    std::this_thread::sleep_for(std::chrono::milliseconds(SpriteButton::CLICK_INTERVAL_MS + 20));
    runner->tap(node->getParent()->convertToWorldSpace(node->getPosition()));
}

// The answer to the stage start is ignored, so the client learns its new life count only from the
// reload. The first settle makes sure the start has been answered before the profile is asked for.
void ShopTest::spendLives() {
    NetworkHandler::getInstance()->sendRequest(
        ServerCommand::postStageStart(1, false, [](bool, rapidjson::Document&) {}));
    ASSERT_TRUE(settle());
    GameManager::getInstance()->onLoadUserInfo();
    ASSERT_TRUE(settle());
}
