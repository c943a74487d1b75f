/*
 * Buys products through the bridge and checks the code and receipt that come back. buyInapp opens
 * an overlay, the choice made there closes it, and the report carries the result: 1 bought, 0
 * declined, 5 cancelled, 3 refused or failed, 4 a sale handed over late. Most tests sign with a
 * key pair made for that test; the last two use the plain host fixture to leave out the key or the
 * client's start.
 */
#include "DesktopStore.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "DesktopHostFixture.h"
#include "protocol/ReceiptVerifier.h"
#include "protocol/StoreKeyPair.h"
#include "protocol/StoreReceipt.h"

namespace {

class DesktopStoreTest : public DesktopHostTest {
  protected:
    // The private half goes into a file for the store to sign with, and the public half stays in
    // keys for checking receipts. An assertion that fails here keeps the test body from running.
    void SetUp() override {
        DesktopHostTest::SetUp();
        keys = protocol::StoreKeyPair::generate();
        ASSERT_TRUE(keys);
        dir.write("store.pem", keys->privatePem);
        HostContext c = makeContext();
        c.settings.storeKeyFile = dir.file("store.pem");
        install(std::move(c));
        recordReports();
    }
    // Null while no purchase is being asked about.
    HostOverlay* overlay() { return host->getStore().getOverlay(); }

    std::optional<protocol::StoreKeyPair> keys;
};

TEST_F(DesktopStoreTest, ABoughtProductCarriesAReceiptTheServerAccepts) {
    buyInapp("5ab637adb743b");
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->getParent(), scene.get());
    // The player taps the overlay's "Buy" button.
    engine::Node* buy = engine::HeadlessRunner::findText(scene, "Buy");
    ASSERT_NE(buy, nullptr);
    engine::Rect box = buy->getWorldBoundingBox();
    runner->tap({box.getMidX(), box.getMidY()});
    frames(1);
    ASSERT_EQ(reports, std::vector<std::string>{"inapp 1"});
    EXPECT_EQ(overlay(), nullptr);

    rapidjson::Document doc;
    doc.Parse(lastPurchaseJson.c_str());
    ASSERT_TRUE(doc.IsObject()) << lastPurchaseJson;
    // GetString on a missing or non-string member would trip a RapidJSON assertion, so the types
    // are checked first.
    for (const char* key : {"orderid", "payload", "signature", "token", "productid"}) {
        ASSERT_TRUE(doc.HasMember(key) && doc[key].IsString()) << key;
    }
    EXPECT_STREQ(doc["productid"].GetString(), "5ab637adb743b");
    auto receipt = protocol::StoreReceipt::parse(doc["payload"].GetString());
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->productId, "5ab637adb743b");
    EXPECT_EQ(receipt->orderId, doc["orderid"].GetString());
    auto verifier = protocol::ReceiptVerifier::fromPem(keys->publicPem);
    ASSERT_TRUE(verifier);
    // The signature covers the payload text exactly as delivered, so it is verified as a string
    // and not rebuilt from the parsed receipt.
    EXPECT_TRUE(verifier->verify(doc["payload"].GetString(), doc["signature"].GetString()));
    // Another key's server refuses it.
    auto otherKeys = protocol::StoreKeyPair::generate();
    auto other = protocol::ReceiptVerifier::fromPem(otherKeys->publicPem);
    EXPECT_FALSE(other->verify(doc["payload"].GetString(), doc["signature"].GetString()));
}

// A choice closes its sheet at once: the next purchase opens without a frame in between, and would
// be refused with 3 if the old sheet were still up.
TEST_F(DesktopStoreTest, DeclineCancelAndSceneChangeReportTheirCodes) {
    buyInapp("5ab637adb743b");
    overlay()->choose(DesktopStore::CHOICE_DECLINE);
    buyInapp("5ab637adb743b");
    overlay()->choose(DesktopStore::CHOICE_CANCEL);
    buyInapp("5ab637adb743b");
    // The overlay goes with its scene: the purchase counts as cancelled.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    frames(2);
    EXPECT_EQ(reports, (std::vector<std::string>{"inapp 0", "inapp 5", "inapp 5"}));
}

// The first two ids are refused outright and the fourth call because the third one's sheet is
// open. That makes three reports of 3, while the third purchase itself is still waiting.
TEST_F(DesktopStoreTest, TheStoreRefusesWhatItCannotSell) {
    buyInapp("../../etc");
    buyInapp("");
    buyInapp("5ab637adb743b");
    buyInapp("5ab637d3a2052");  // one sheet at a time
    frames(1);
    EXPECT_EQ(reports, (std::vector<std::string>{"inapp 3", "inapp 3", "inapp 3"}));
    ASSERT_NE(overlay(), nullptr);
}

// Replaces the host from SetUp with one that holds reports back for 2 seconds. Nothing may have
// come after 1.5 seconds; after 2.5 the sale must be there.
TEST_F(DesktopStoreTest, ADelayedStoreReportsOnlyAfterItsDelay) {
    HostContext c = makeContext();
    c.settings.storeKeyFile = dir.file("store.pem");
    c.settings.storeReportDelay = 2.f;
    install(std::move(c));
    recordReports();
    buyInapp("5ab637adb743b");
    overlay()->choose(DesktopStore::CHOICE_BUY);
    runner->stepSeconds(1.5f);
    EXPECT_TRUE(reports.empty());
    runner->stepSeconds(1.f);
    EXPECT_EQ(reports, std::vector<std::string>{"inapp 1"});
}

TEST_F(DesktopStoreTest, ASaleTheGameNeverHeardOfIsHandedOverAtTheNextStart) {
    // Makes a signed receipt without a sheet or a report, and the file then plays the part of a
    // sale left over from an earlier run.
    const std::string sale = host->getStore().makeReceiptJson("5ab637adb743b");
    ASSERT_FALSE(sale.empty());
    dir.write(DesktopStore::UNDELIVERED_FILE, sale);
    // The store starts again with the game.
    HostContext c = makeContext();
    c.settings.storeKeyFile = dir.file("store.pem");
    install(std::move(c));
    recordReports();
    frames(1);
    EXPECT_EQ(reports, std::vector<std::string>{"inapp 4"});
    // The receipt is passed on unchanged, so its signature still fits.
    EXPECT_EQ(lastPurchaseJson, sale);
    // A third start must find nothing left to hand over. The list is not cleared between installs,
    // so a single entry shows that the sale was reported once.
    install(makeContext());
    recordReports();
    frames(1);
    EXPECT_EQ(reports, std::vector<std::string>{"inapp 4"});
}

// The missing key doesn't keep the sheet from opening; the purchase fails only after Buy is
// chosen, when a receipt is needed.
TEST_F(DesktopHostTest, WithoutTheSigningKeyAPurchaseFails) {
    HostContext c = makeContext();
    c.settings.storeKeyFile = dir.file("missing.pem");
    install(std::move(c));
    recordReports();
    buyInapp("5ab637adb743b");
    host->getStore().getOverlay()->choose(DesktopStore::CHOICE_BUY);
    frames(1);
    EXPECT_EQ(reports, std::vector<std::string>{"inapp 3"});
}

TEST_F(DesktopHostTest, BeforeInitTheStoreCannotSell) {
    install(makeContext());
    // Set directly, without initInapp, so the refusal can be recorded while the store's client has
    // not been started.
    m_InappCallback = [this](int code, const std::string&) {
        reports.push_back("inapp " + std::to_string(code));
    };
    buyInapp("5ab637adb743b");
    frames(1);
    EXPECT_EQ(reports, std::vector<std::string>{"inapp 3"});
}

}  // namespace
