// Every purchase answer says whether it granted and, when not, why: the counters alone do not
// tell a refused order from one already paid out.
#include <gtest/gtest.h>

#include "protocol/ReceiptSigner.h"
#include "protocol/StoreReceipt.h"
#include "server/ServerHarness.h"

namespace servertest {
namespace {

// Builds the fields of a store purchase, as opposed to one paid with gems (usecoin "1"). The
// product code stays empty, so the product is named only in the receipt payload. The signature has
// to belong to exactly this payload text; a caller passes a different one to play a forgery.
TestClient::Fields storePurchase(const std::string& order, const std::string& payload,
                                 const std::string& signature, const std::string& token) {
    return {{"deviceid", "device"}, {"playerid", ""},
            {"product_code", ""},   {"payment_id", order},
            {"receipt", payload},   {"receiptCipheredPayload", signature},
            {"usecoin", "0"},       {"signed_request", token},
            {"offertype", "0"},     {"restore", "0"}};
}

TEST(PurchaseAnswerTest, RefusalsAndRepeatsSayWhyNothingWasGranted) {
    ServerHarness harness;
    TestClient c = harness.player("device-answers");
    TestClient other = harness.player("device-answers-other");
    // Signs with the private half of the pair whose public half the harness gave to the server, so
    // the server accepts these signatures.
    const auto signer = protocol::ReceiptSigner::fromPem(harness.storeKeys().privatePem);
    ASSERT_TRUE(signer);
    const protocol::StoreReceipt receipt{"GPA.7001", "5ab637adb743b", "tok-7", 1709726400000};
    const std::string payload = receipt.toPayload();
    const TestClient::Fields paid =
        storePurchase("GPA.7001", payload, signer->sign(payload), "tok-7");
    const TestClient::Fields gems = {
        {"product_code", "5ab635ff5a6f6"}, {"payment_id", "g|1"}, {"usecoin", "1"}};

    // The steps build on each other, and coin is the balance after each one. The forged receipt
    // carries the same order as the purchase after it, which is still granted: a refused receipt
    // does not use up its order. For the second player 50 - 29 = 21 gems remain, too few for
    // another hint at 29.
    const struct {
        const char* what;
        TestClient* who;
        TestClient::Fields fields;
        int status;
        int granted;
        const char* reason;
        int coin;
    } steps[] = {
        {"no payment id",
         &c,
         {{"product_code", "5ab635ff5a6f6"}, {"usecoin", "1"}},
         200,
         0,
         "bad_payment_id",
         50},
        {"not sold for gems",
         &c,
         {{"product_code", "5ab637adb743b"}, {"payment_id", "g|0"}, {"usecoin", "1"}},
         200,
         0,
         "unknown_product",
         50},
        {"forged receipt", &c, storePurchase("GPA.7001", payload, "AAAA", "tok-7"), 200, 0,
         "receipt_invalid", 50},
        {"bought", &c, paid, 0, 1, "", 150},
        {"the same order again", &c, paid, 0, 0, "already_granted", 150},
        {"someone else's order", &other, paid, 200, 0, "order_claimed", 50},
        {"one hint for 29 gems", &other, gems, 0, 1, "", 21},
        {"again, too dear now",
         &other,
         {{"product_code", "5ab635ff5a6f6"}, {"payment_id", "g|2"}, {"usecoin", "1"}},
         200,
         0,
         "not_enough_gems",
         21},
    };
    // The hint count stands at -1 until the items are unlocked, so this comes before the steps
    // that buy a hint.
    other.call("postItemUnlock");
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        const TestClient::Reply r = s.who->call("payment/postBuyProduct", s.fields);
        EXPECT_EQ(r.status(), s.status);
        EXPECT_EQ(r.intOf("granted"), s.granted);
        // An empty reason in the table means that the reply must not have the member at all,
        // rather than hold an empty text.
        if (*s.reason) {
            EXPECT_EQ(r.textOf("reason"), s.reason);
        } else {
            EXPECT_FALSE(r.doc.HasMember("reason"));
        }
        EXPECT_EQ(r.intOf("coin"), s.coin);
    }
}

}  // namespace
}  // namespace servertest
