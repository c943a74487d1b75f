/*
 * Plays the economy commands against a real server object and checks the balances that come back
 * from purchases, video rewards, the daily stamp card, gifts and timed offers. Each test builds a
 * ServerHarness, takes players from it, sends commands through TestClient and reads status and
 * balance fields from the replies. Packet status 0 means accepted and 200 means refused; it is not
 * the HTTP code. A new player starts with 50 gems, reported as "coin", and later totals build on
 * earlier steps, so calls within a test cannot be reordered freely. Time passes through
 * harness.advance() or a configured clock shift.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "protocol/ReceiptSigner.h"
#include "protocol/StoreKeyPair.h"
#include "protocol/StoreReceipt.h"
#include "server/PlayHelpers.h"
#include "server/ServerHarness.h"

namespace servertest {
namespace {

// Builds the form of a store purchase. The signature travels as "receiptCipheredPayload" and the
// purchase token as "signed_request", whatever those names suggest, and "usecoin" is 0 where gem
// purchases send 1. Order, product and token are passed apart from the payload so that a test can
// make them disagree with what was signed.
TestClient::Fields storeFields(const std::string& order, const std::string& product,
                               const std::string& payload, const std::string& signature,
                               const std::string& token) {
    return {{"deviceid", "device"},    {"playerid", ""},
            {"product_code", product}, {"payment_id", order},
            {"receipt", payload},      {"receiptCipheredPayload", signature},
            {"usecoin", "0"},          {"signed_request", token},
            {"offertype", "0"},        {"restore", "0"}};
}

TEST(EconomyTest, GemPurchasesChargeOnceAndRefuseWhatThePlayerCannotAfford) {
    ServerHarness harness;
    TestClient c = harness.player("device-g");
    // The unlock sets the hint count to 3, which the hint column below builds on.
    c.call("postItemUnlock");
    // Each row holds the balances after its attempt, carried over from the row before: 50 - 29
    // leaves 21 gems and 3 + 1 makes 4 hints, then the three refusals must change nothing.
    const struct {
        const char* product;
        int status;
        int coin;
        int life;
        int hint;
    } steps[] = {
        {"5ab635ff5a6f6", 0, 21, 20, 4},    // one hint for 29
        {"5dc9964a531c0", 200, 21, 20, 4},  // five films for 25: too few gems
        {"5ab637adb743b", 200, 21, 20, 4},  // a store pack is not sold for gems
        {"unknown", 200, 21, 20, 4},
    };
    // Numbers the orders p|0 to p|3, because a repeated payment_id counts as the same order and
    // would be confirmed without a new charge.
    int n = 0;
    for (const auto& s : steps) {
        const TestClient::Reply r =
            c.call("payment/postBuyProduct", {{"product_code", s.product},
                                              {"payment_id", "p|" + std::to_string(n++)},
                                              {"usecoin", "1"}});
        EXPECT_EQ(r.status(), s.status) << s.product;
        // Refused purchases are checked here too: a reply with status 200 still carries the
        // balances.
        EXPECT_EQ(r.intOf("coin"), s.coin) << s.product;
        EXPECT_EQ(r.intOf("life"), s.life) << s.product;
        EXPECT_EQ(r.intOf("hint"), s.hint) << s.product;
    }
    // The one more chance is counted in the purchase history.
    harness.gameServer().addAdminGift({0, 0, "", "popup_msg_gift", 1, 4, 0, 100, false});
    const TestClient::Reply all = c.call("getUserInfoAll");
    // Just this one gift is waiting, so the whole list text is its id. Its 100 gems lift 21 to
    // 121, and the purchase that follows costs 39, which gives the 82 expected below.
    const std::string gift = all.textOf("admingiftlist");
    c.call("postAdminGift", {{"giftidx", gift}});
    EXPECT_EQ(
        c.call("payment/postBuyProduct",
               {{"product_code", "5ab50654c79a5"}, {"payment_id", "p|chance"}, {"usecoin", "1"}})
            .intOf("coin"),
        82);
    EXPECT_STREQ(c.call("getUserInfoAll").doc["user_payment"]["onemorepayment"].GetString(), "1");
    // The same gem order again is confirmed without charging twice; another player's is refused.
    const TestClient::Fields chance = {
        {"product_code", "5ab50654c79a5"}, {"payment_id", "p|chance"}, {"usecoin", "1"}};
    const TestClient::Reply again = c.call("payment/postBuyProduct", chance);
    EXPECT_EQ(again.status(), 0);
    EXPECT_EQ(again.intOf("coin"), 82);
    TestClient other = harness.player("device-gem-other");
    EXPECT_EQ(other.call("payment/postBuyProduct", chance).status(), 200);
    // The refusal must also leave the other player's starting gems alone.
    EXPECT_EQ(other.call("getUserInfo").intOf("coin"), 50);
}

TEST(EconomyTest, StorePurchasesNeedAReceiptSignedByTheStoreKey) {
    ServerHarness harness;
    TestClient c = harness.player("device-st");
    const auto signer = protocol::ReceiptSigner::fromPem(harness.storeKeys().privatePem);
    // A freshly generated pair: its signatures are well formed but do not belong to the key the
    // server checks against.
    const auto forger =
        protocol::ReceiptSigner::fromPem(protocol::StoreKeyPair::generate()->privatePem);
    ASSERT_TRUE(signer && forger);
    // The good purchase further down sends exactly this order id, product and token; the rows
    // before it depart from them.
    const protocol::StoreReceipt receipt{"GPA.0001", "5ab637adb743b", "tok-1", 1709726400000};
    const std::string payload = receipt.toPayload();
    const std::string signature = signer->sign(payload);
    std::string richer = payload;
    // Both product codes are 13 characters long, so the swap keeps the payload well formed and
    // leaves the old signature as the thing that no longer fits.
    richer.replace(richer.find("5ab637adb743b"), 13, "5ab638690fda8");

    // The last three rows carry a valid signature over an unchanged payload and differ in the form
    // fields alone, so they test that the fields are compared with what was signed. Five of the
    // six rows use the order id of the good purchase below: a refused attempt must not use up the
    // order, or that purchase would fail.
    const struct {
        const char* what;
        TestClient::Fields fields;
    } forged[] = {
        {"signed by another key",
         storeFields("GPA.0001", "5ab637adb743b", payload, forger->sign(payload), "tok-1")},
        {"payload changed after signing",
         storeFields("GPA.0001", "5ab638690fda8", richer, signature, "tok-1")},
        {"no signature", storeFields("GPA.0001", "5ab637adb743b", payload, "", "tok-1")},
        {"another order id", storeFields("GPA.0002", "5ab637adb743b", payload, signature, "tok-1")},
        {"another token", storeFields("GPA.0001", "5ab637adb743b", payload, signature, "tok-2")},
        {"another product", storeFields("GPA.0001", "5ab638690fda8", payload, signature, "tok-1")},
    };
    for (const auto& f : forged) {
        const TestClient::Reply r = c.call("payment/postBuyProduct", f.fields);
        EXPECT_EQ(r.status(), 200) << f.what;
        EXPECT_EQ(r.intOf("coin"), 50) << f.what;
    }

    const TestClient::Fields good =
        storeFields("GPA.0001", "5ab637adb743b", payload, signature, "tok-1");
    const TestClient::Reply bought = c.call("payment/postBuyProduct", good);
    EXPECT_EQ(bought.status(), 0) << bought.json;
    // The pack adds 100 gems to the starting 50. The refused attempts before it must have left no
    // trace.
    EXPECT_EQ(bought.intOf("coin"), 150);
    EXPECT_EQ(bought.intOf("category"), 4);
    // The same order again (a restore, or the game replaying its pending record) is confirmed
    // but not granted again; another player cannot claim it.
    EXPECT_EQ(c.call("payment/postBuyProduct", good).intOf("coin"), 150);
    TestClient thief = harness.player("device-thief");
    EXPECT_EQ(thief.call("payment/postBuyProduct", good).status(), 200);
    EXPECT_EQ(thief.call("getUserInfo").intOf("coin"), 50);

    // The order has now been sent three times, twice by its buyer and once by another player, yet
    // the history must show a single purchase.
    const TestClient::Reply all = c.call("getUserInfoAll");
    EXPECT_STREQ(all.doc["buycoin"]["coin1"].GetString(), "1");
    EXPECT_EQ(all.doc["user_payment"]["totalpayment"].GetInt(), 1);
}

TEST(EconomyTest, WithoutAStoreKeyNoStorePurchaseIsGranted) {
    // Empties the key the server verifies with, while the harness keeps the private key. The
    // receipt below is therefore properly signed and must still be refused: no key has to mean no
    // store sales, not sales without a check.
    ServerHarness harness([](server::ServerConfig& config) { config.storeVerifyKeyPem.clear(); });
    TestClient c = harness.player("device-nokey");
    const auto signer = protocol::ReceiptSigner::fromPem(harness.storeKeys().privatePem);
    const protocol::StoreReceipt receipt{"GPA.9", "5ab637adb743b", "t", 1};
    const TestClient::Reply r =
        c.call("payment/postBuyProduct", storeFields("GPA.9", "5ab637adb743b", receipt.toPayload(),
                                                     signer->sign(receipt.toPayload()), "t"));
    EXPECT_EQ(r.status(), 200);
    EXPECT_EQ(r.intOf("coin"), 50);
}

TEST(EconomyTest, EachVideoRewardIsPaidOnce) {
    ServerHarness harness;
    TestClient c = harness.player("device-ad");
    TestClient other = harness.player("device-ad2");
    // Starting a stage costs 3 of the 20 lives. From a full count the capped reward below would
    // change nothing and prove little.
    c.call("stage/postStageStart", {{"episode", "1"}, {"stage", "1"}, {"gametype", "1"}});
    // Announces a video of the given kind, "1" for lives or "2" for gems, and returns the id under
    // which its reward is claimed.
    const auto play = [&](TestClient& who, const char* type) {
        return who.call("postAdPlay", {{"adtype", type}}).textOf("adidx");
    };
    // The client names the amount it wants, and the server limits it, as the claim of 99 below
    // shows.
    const auto reward = [&](TestClient& who, const char* type, const std::string& idx,
                            const char* amount) {
        return who.call("postAdReward", {{"adtype", type}, {"adidx", idx}, {"amount", amount}});
    };
    const std::string lives = play(c, "1");
    harness.advance(5);  // the video's length
    const TestClient::Reply first = reward(c, "1", lives, "5");
    EXPECT_EQ(first.intOf("life"), 20);  // 17 and 5, no more than the maximum
    EXPECT_LT(first.intOf("watchseconds"), 5);
    // The second claim is refused and has no life field at all, unlike a refused purchase, which
    // still reports the balances.
    const TestClient::Reply twice = reward(c, "1", lives, "5");
    EXPECT_EQ(twice.status(), 200);
    EXPECT_FALSE(twice.has("life"));

    // The two refused claims that follow must not use the video up, because its rightful claim
    // comes after them and has to pay: 50 + 15 = 65.
    const std::string gems = play(c, "2");
    harness.advance(5);
    EXPECT_EQ(reward(c, "1", gems, "5").status(), 200);       // another kind of video
    EXPECT_EQ(reward(other, "2", gems, "5").status(), 200);   // another player's video
    EXPECT_EQ(reward(c, "2", gems, "99").intOf("coin"), 65);  // at most 15 gems
    EXPECT_EQ(reward(c, "2", gems, "5").status(), 200);

    const std::string stale = play(c, "2");
    // Just over an hour later the unclaimed video no longer pays. The player connects again first,
    // so that the refusal is about the video's age and not about an old session.
    harness.advance(3601);
    c.connect("device-ad");
    EXPECT_EQ(reward(c, "2", stale, "5").status(), 200);
    EXPECT_EQ(c.call("getUserInfo").intOf("coin"), 65);
}

TEST(EconomyTest, TheDailyStampCountsConsecutiveDaysAndPaysOncePerDay) {
    ServerHarness harness;
    TestClient c = harness.player("device-d");
    c.call("postItemUnlock");
    // `wait` is the time in seconds before a visit, `day` the stamp then due, `coin` and `hint`
    // the balances after claiming it. From 50 gems and 3 hints, the seven days pay 5, 10 and 15
    // gems, one hint, 25 and 35 gems, and two hints. The eighth visit starts the card over at day
    // 1. The last one comes after a skipped day, so day 1 is due again instead of day 2.
    const struct {
        std::int64_t wait;
        int day;
        int coin;
        int hint;
    } days[] = {{0, 1, 55, 3},      {86400, 2, 65, 3},  {86400, 3, 80, 3},
                {86400, 4, 80, 4},  {86400, 5, 105, 4}, {86400, 6, 140, 4},
                {86400, 7, 140, 6}, {86400, 1, 145, 6}, {2 * 86400, 1, 150, 6}};
    for (const auto& d : days) {
        harness.advance(d.wait);
        // The clock may just have jumped by a day or two, so the player connects again rather than
        // rely on the earlier session.
        c.connect("device-d");
        const TestClient::Reply due = c.call("getDailyStamp", {{"ver", "1"}});
        EXPECT_EQ(due.intOf("daily"), d.day);
        const TestClient::Reply claim = c.call("postDailyStamp", {{"ver", "1"}});
        EXPECT_EQ(claim.status(), 0);
        EXPECT_EQ(claim.intOf("coin"), d.coin) << "day " << d.day;
        EXPECT_EQ(claim.intOf("hint"), d.hint) << "day " << d.day;
        // The same day again pays nothing and reports nothing due.
        EXPECT_EQ(c.call("postDailyStamp", {{"ver", "1"}}).intOf("coin"), d.coin);
        EXPECT_EQ(c.call("getDailyStamp", {{"ver", "1"}}).status(), 200);
        EXPECT_EQ(c.call("getUserInfo", {{"checkdaily", "1"}}).intOf("daily"), 0);
    }
}

TEST(EconomyTest, TheClockShiftMovesTheStampCardOnAcrossDayBoundaries) {
    ServerHarness today;
    {
        TestClient c = today.player("device-shift");
        c.call("postItemUnlock");
        EXPECT_EQ(c.call("postDailyStamp", {{"ver", "1"}}).status(), 0);
    }
    // Stops the first server before the others open its database. The harness itself has to stay
    // in scope, since the loop still asks it for databasePath().
    today.gameServer().stop();
    // The same database on a server whose clock is moved on; kStart is noon.
    const struct {
        // Day 1 was claimed at noon. A shift of 11 hours gives 23:00 on the same day, so nothing
        // is due (0); 12 hours reach midnight, and day 2 is due. With two days a day was missed,
        // so the card restarts at 1. A clock set back by a day must not make a stamp due either.
        std::int64_t shift;
        int due;
    } cases[] = {{11 * 3600, 0}, {12 * 3600, 2}, {86400, 2}, {2 * 86400, 1}, {-86400, 0}};
    // Nothing in the loop claims a stamp, so each case finds the card as the first server left it.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.shift);
        ServerHarness moved([&](server::ServerConfig& config) {
            config.databasePath = today.databasePath();
            config.clockShiftSeconds = k.shift;
        });
        TestClient c = moved.player("device-shift");
        EXPECT_EQ(c.call("getUserInfo", {{"checkdaily", "1"}}).intOf("daily"), k.due);
    }
}

TEST(EconomyTest, OperatorGiftsAndTheWelcomeBackGiftAreClaimedOnce) {
    ServerHarness harness;
    TestClient c = harness.player("device-gift");
    TestClient other = harness.player("device-gift2");
    // The second field addresses the gift to this one player, which is why the other player's list
    // stays empty. The copy changes category and amount: 4 is gems, 5 is hints.
    server::GiftStore::AdminGift gems{
        0, std::stoll(c.useridx), "Sorry!", "popup_msg_gift", 2, 4, 0, 30, false};
    server::GiftStore::AdminGift hints = gems;
    hints.category = 5;
    hints.amount = 2;
    EXPECT_EQ(harness.gameServer().addAdminGift(gems), 1);
    EXPECT_EQ(harness.gameServer().addAdminGift(hints), 1);
    // The ids come as comma-separated text in the order the gifts were added, gems first. With two
    // gifts there is one comma, so cutting there yields both ids.
    const std::string list = c.call("getUserInfoAll").textOf("admingiftlist");
    const std::string first = list.substr(0, list.find(','));
    const std::string second = list.substr(list.find(',') + 1);
    EXPECT_EQ(other.call("getUserInfoAll").textOf("admingiftlist"), "");

    const TestClient::Reply shown = c.call("getAdminGift", {{"giftidx", first}});
    EXPECT_EQ(shown.status(), 0);
    EXPECT_STREQ(shown.doc["gift"]["title"].GetString(), "Sorry!");
    EXPECT_STREQ(shown.doc["gift"]["description"].GetString(), "popup_msg_gift");
    EXPECT_EQ(shown.doc["gift"]["type"].GetInt(), 2);
    EXPECT_EQ(shown.doc["gift"]["category"].GetInt(), 4);
    EXPECT_EQ(shown.doc["gift"]["amount"].GetInt(), 30);
    // The attempt by the wrong player must fail without using up the gift, which its owner claims
    // next: 50 + 30 = 80.
    EXPECT_EQ(other.call("postAdminGift", {{"giftidx", first}}).status(), 200);
    const TestClient::Reply claimed = c.call("postAdminGift", {{"giftidx", first}});
    EXPECT_EQ(claimed.intOf("category"), 4);
    EXPECT_EQ(claimed.intOf("coin"), 80);
    EXPECT_EQ(c.call("postAdminGift", {{"giftidx", first}}).status(), 200);
    EXPECT_EQ(c.call("getAdminGift", {{"giftidx", first}}).status(), 200);
    // This player has not unlocked the items, so the hint count is still unset at -1. The gift
    // counts from 0 and gives 2, not 1.
    EXPECT_EQ(c.call("postAdminGift", {{"giftidx", second}}).intOf("hint"), 2);
    EXPECT_EQ(c.call("getUserInfoAll").textOf("admingiftlist"), "");

    // Gone a week: a welcome-back gift waits at the next connect.
    EXPECT_EQ(c.call("getWelcomebackGift").status(), 200);
    harness.advance(8 * 86400);
    c.connect("device-gift");
    EXPECT_EQ(c.call("getUserInfoAll").intOf("welcomebackgift"), 1);
    const TestClient::Reply welcome = c.call("getWelcomebackGift");
    EXPECT_EQ(welcome.doc["gift"]["category"].GetInt(), 4);
    // The gift adds 50 gems to the 80 from before. Claiming it also clears the flag, as the last
    // check shows.
    EXPECT_EQ(c.call("postWelcomebackGift").intOf("coin"), 130);
    EXPECT_EQ(c.call("postWelcomebackGift").status(), 200);
    EXPECT_EQ(c.call("getUserInfoAll").intOf("welcomebackgift"), 0);
}

TEST(EconomyTest, OffersFollowTheFirstPurchaseClockAndTheSeasons) {
    ServerHarness harness;
    TestClient c = harness.player("device-offer");
    // Reads the current offer as (type, status, seconds left), with (0, 0, 0) when there is none.
    // It connects each time because the test moves the clock far ahead between calls.
    const auto offer = [&] {
        c.connect("device-offer");
        const TestClient::Reply r = c.call("getUserInfo", {{"checkoffer", "1"}});
        return std::make_tuple(r.doc["offer"]["offertype"].GetInt(),
                               r.doc["offer"]["status"].GetInt(),
                               r.doc["offer"]["offerseconds"].GetInt());
    };
    // Two cleared stages are not enough for an offer; the third opens type 1 with its full 72
    // hours left.
    clearStage(harness, c, 1, 17);
    clearStage(harness, c, 2, 17);
    EXPECT_EQ(offer(), std::make_tuple(0, 0, 0));
    clearStage(harness, c, 3, 17);
    EXPECT_EQ(offer(), std::make_tuple(1, 0, 72 * 3600));
    harness.advance(71 * 3600);
    EXPECT_EQ(offer(), std::make_tuple(1, 0, 3600));

    const auto signer = protocol::ReceiptSigner::fromPem(harness.storeKeys().privatePem);
    const protocol::StoreReceipt receipt{"GPA.first", "5cf75802207dc", "t", 1};
    const TestClient::Reply bought = c.call(
        "payment/postBuyProduct", storeFields("GPA.first", "5cf75802207dc", receipt.toPayload(),
                                              signer->sign(receipt.toPayload()), "t"));
    EXPECT_EQ(bought.intOf("coin"), 50 + 620);  // both bundles of the offer
    // Buying sets the status to 1 but does not stop the clock: the remaining hour still runs, and
    // the offer disappears once it is over.
    EXPECT_EQ(offer(), std::make_tuple(1, 1, 3600));
    harness.advance(3600);
    EXPECT_EQ(offer(), std::make_tuple(0, 0, 0));

    // 2024-11-25 12:00 UTC lies in the Black Friday run, which ends with 30 November.
    harness.advance(1732536000 - harness.now());
    // Noon on the 25th to noon on the 30th is 5 days, and 12 more hours reach the end of that day.
    EXPECT_EQ(offer(), std::make_tuple(2, 0, 5 * 86400 + 12 * 3600));
}

}  // namespace
}  // namespace servertest
