#include "game/shop/ShopFixture.h"

#include <chrono>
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
#include "net/NetworkHandler.h"
#include "protocol/StoreKeyPair.h"
#include "protocol/StoreReceipt.h"
#include "shop/AdsUtil.h"
#include "shop/IapUtil.h"

namespace {

std::string textArg(const std::vector<HostValue>& args) {
    const auto* s = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
    return s ? *s : std::string();
}

}  // namespace

void ShopTest::SetUp() {
    UiTest::SetUp();
    host = std::make_unique<nettest::TestHost>();
    host->add("initInapp", "()V", [](const auto&) { return HostValue{}; });
    host->add("initAds", "()V", [](const auto&) { return HostValue{}; });
    host->add("buyInapp", "(Ljava/lang/String;)V", [this](const auto& a) {
        hostCalls.push_back("buyInapp:" + textArg(a));
        return HostValue{};
    });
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
    static const std::optional<protocol::StoreKeyPair> keys = protocol::StoreKeyPair::generate();
    ASSERT_TRUE(keys);
    signer = protocol::ReceiptSigner::fromPem(keys->privatePem);
    verifyPem = keys->publicPem;
    PaymentConfig::initPayment();
    startServer();
    IapUtil::getInstance()->init();
    AdsUtil::getInstance()->init();
}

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
    GameConfig::m_ServerUrl.clear();
}

void ShopTest::startServer(const server::FaultPlan& faults) {
    if (server) {
        server->stop();
    }
    server::ServerConfig config;
    config.cipherKey = nettest::kCipherKey;
    config.seed = 7;
    config.databasePath = (root / "server.db").string();
    config.storeVerifyKeyPem = verifyPem;
    config.faults = faults;
    server = std::make_unique<server::GameServer>(config);
    std::string error;
    ASSERT_TRUE(server->start(&error)) << error;
    NetworkHandler::destroyInstance();
    GameConfig::m_ServerUrl = server->baseUrl();
    NetworkHandler::getInstance()->initNetwork();
}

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

void ShopTest::restartApp() {
    NetworkHandler::destroyInstance();
    IapUtil::destroyInstance();
    UserInfo::destroyInstance();
    NetworkHandler::getInstance()->initNetwork();
    IapUtil::getInstance()->init();
    connect();
}

bool ShopTest::runUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        runner->stepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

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

std::string ShopTest::receiptJson(const std::string& orderId, const std::string& productId) const {
    const protocol::StoreReceipt receipt{orderId, productId, "token-" + orderId, 1766534400000};
    const std::string payload = receipt.toPayload();
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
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

int ShopTest::serverCoin() {
    GameManager::getInstance()->onLoadUserInfo();
    EXPECT_TRUE(settle());
    return UserInfo::getInstance()->getCoin();
}

std::vector<NoticePopup*> ShopTest::notices() const {
    std::vector<NoticePopup*> out;
    engine::Scene* running = GameManager::getInstance()->getCurrentScene();
    for (engine::Node* child : running ? running->getChildren() : std::vector<engine::Node*>{}) {
        if (auto* notice = dynamic_cast<NoticePopup*>(child); notice && !notice->isClosing()) {
            out.push_back(notice);
        }
    }
    return out;
}

std::string ShopTest::pendingRecord() const {
    return engine::UserDefault::getInstance()->getStringForKey(KEY_PAYMENT_INFO);
}
