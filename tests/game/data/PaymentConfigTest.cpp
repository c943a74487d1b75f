/*
 * Covers the shop catalogue: its rows, their sale values, the lists returned for a request and the
 * offers picked by spending. Two inputs shape the results, the static payment map rebuilt before
 * each test and the player's profile held by the UserInfo singleton. Tests that depend on
 * purchases or spending load a profile through setProfile first and then ask PaymentConfig.
 * Lookups by key can add entries to the map, so its size tells the catalogue's size only before an
 * unknown key is asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameConstants.h"
#include "data/PaymentConfig.h"
#include "data/UserInfo.h"
#include "engine/scene/Director.h"

namespace {

class PaymentConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The map is static and keeps entries added by earlier lookups, so it is emptied before
        // the rows are built again.
        PaymentConfig::m_PaymentList.clear();
        PaymentConfig::initPayment();
    }
    void TearDown() override {
        UserInfo::destroyInstance();
        engine::Director::reset();
    }
    // A profile whose purchase counts of packs 1..6 and total payment are given.
    static void setProfile(const std::vector<int>& counts, int totalPayment) {
        // Counts are written as text because the profile reads numeric ones as 0. Counts of 2 and
        // 1 give "coin1":"2","coin2":"1".
        std::string json = R"({"buycoin":{)";
        for (std::size_t i = 0; i < counts.size(); ++i) {
            json += (i ? "," : "") + std::string("\"coin") + std::to_string(i + 1) + "\":\"" +
                    std::to_string(counts[i]) + "\"";
        }
        json += R"(},"user_payment":{"totalpayment":)" + std::to_string(totalPayment) + "}}";
        rapidjson::Document doc;
        doc.Parse(json.c_str());
        UserInfo::getInstance()->setUserinfoAll(doc);
    }
    static std::vector<std::string> keysOf(const std::vector<PaymentInfo*>& list) {
        std::vector<std::string> keys;
        for (PaymentInfo* p : list) {
            keys.push_back(p->key);
        }
        return keys;
    }
    static std::vector<int> gemAmounts(const std::vector<PaymentInfo*>& list) {
        std::vector<int> amounts;
        for (PaymentInfo* p : list) {
            amounts.push_back(p->amount);
        }
        return amounts;
    }
};

TEST_F(PaymentConfigTest, SaleValueIsTwiceTheSavingInTensRoundedHalfUp) {
    struct Case {
        int listGem, gem, expected;
    };
    // Going from 87 to 79 saves 9.2 percent, which rounds to 1 ten and doubles to 2. The half-way
    // rule shows at 100: a price of 85 saves 15 percent, rounds to 2 tens and gives 4, while 86
    // gives 2. A zero on either side yields 0 instead of a division by zero or a full discount.
    for (Case c : {Case{87, 79, 2}, Case{145, 109, 4}, Case{290, 203, 6}, Case{25, 25, 0},
                   Case{0, 29, 0}, Case{100, 0, 0}, Case{100, 85, 4}, Case{100, 86, 2}}) {
        EXPECT_EQ(PaymentConfig::computeSaleValue(c.listGem, c.gem), c.expected)
            << c.listGem << " -> " << c.gem;
    }
    struct Entry {
        const char* key;
        int saleValue;
    };
    for (Entry e :
         {Entry{k_5ab6364d8e62f, 2}, Entry{k_5ab6367a117ba, 4}, Entry{k_5b8645b8526b9, 6},
          Entry{k_5ab635ff5a6f6, 0}, Entry{k_5ab50654c79a5, 0}, Entry{k_5dc9964a531c0, 0}}) {
        EXPECT_EQ(PaymentConfig::getPaymentInfo(e.key)->saleValue, e.saleValue) << e.key;
    }
}

TEST_F(PaymentConfigTest, CatalogueRowsCarryTheirProductIdsAndPrices) {
    EXPECT_EQ(PaymentConfig::m_PaymentList.size(), 22u);
    // The map's own count is used because getPaymentInfo would insert a missing key and so hide
    // the gap.
    for (const char* key : PRODUCT_KEYS) {
        ASSERT_EQ(PaymentConfig::m_PaymentList.count(key), 1u) << key;
    }
    PaymentInfo* video = PaymentConfig::getPaymentInfo(REWARD_VIDEO);
    EXPECT_EQ(video->productId, "REWARD_VIDEO");
    EXPECT_EQ(video->productKind, 0);
    PaymentInfo* gems = PaymentConfig::getPaymentInfo(k_5ab6384437ae8);
    EXPECT_EQ(gems->productId, "5ab6384437ae8");
    EXPECT_EQ(gems->amount, 2400);
    EXPECT_EQ(gems->won, 21900);
    EXPECT_FLOAT_EQ(gems->dollar, 19.99f);
    // Offers are reached by number, not by key; 42 leads to a row that carries a second item, here
    // 310 of kind 4.
    PaymentInfo* first = PaymentConfig::getOfferInfo(42);
    EXPECT_EQ(first->key, k_5cf75802207dc);
    EXPECT_EQ(first->secondKind, 4);
    EXPECT_EQ(first->secondAmount, 310);
    EXPECT_EQ(first->salePercent, 65);
    EXPECT_FLOAT_EQ(first->dollar, 1.99f);
    PaymentInfo* chance = PaymentConfig::getPaymentInfo(k_5ab50654c79a5);
    EXPECT_EQ(chance->productKind, 8);
    EXPECT_EQ(chance->gem, 39);
}

TEST_F(PaymentConfigTest, UnknownKeyGetsOneFreshZeroEntry) {
    PaymentInfo* entry = PaymentConfig::getPaymentInfo("k_unknown");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->key, "k_unknown");
    EXPECT_TRUE(entry->productId.empty());
    EXPECT_EQ(entry->amount, 0);
    EXPECT_EQ(entry->gem, 0);
    EXPECT_EQ(entry->dollar, 0.f);
    EXPECT_EQ(PaymentConfig::getPaymentInfo("k_unknown"), entry);
    // Earlier pointers survive later insertions.
    PaymentInfo* video = PaymentConfig::getPaymentInfo(REWARD_VIDEO);
    // A hundred insertions make a container that moves its entries on growth likely to fail the
    // pointer checks below.
    for (int i = 0; i < 100; ++i) {
        PaymentConfig::getPaymentInfo("k_more" + std::to_string(i));
    }
    EXPECT_EQ(PaymentConfig::getPaymentInfo(REWARD_VIDEO), video);
    EXPECT_EQ(PaymentConfig::getPaymentInfo("k_unknown"), entry);
}

TEST_F(PaymentConfigTest, FilmHintAndFullGemLists) {
    EXPECT_EQ(keysOf(PaymentConfig::getPaymentList(1, 0, TYPE_SHOP)),
              (std::vector<std::string>{REWARD_VIDEO, k_5dc9964a531c0, k_5dc9968ef00e7,
                                        k_5dc996b36ae72}));
    EXPECT_EQ(keysOf(PaymentConfig::getPaymentList(5, 0, TYPE_SHOP)),
              (std::vector<std::string>{k_5ab635ff5a6f6, k_5ab6367a117ba, k_5b8645b8526b9}));
    // The amounts belong to packs 1 to 6 in this order. With TYPE_SHOP the whole range is
    // returned, whereas TYPE_TOPPANEL gets three of them.
    EXPECT_EQ(gemAmounts(PaymentConfig::getPaymentList(4, 0, TYPE_SHOP)),
              (std::vector<int>{100, 310, 630, 1130, 2400, 6100}));
    for (int other : {0, 2, 3, 6, 8}) {
        EXPECT_TRUE(PaymentConfig::getPaymentList(other, 0, TYPE_SHOP).empty()) << other;
    }
}

TEST_F(PaymentConfigTest, ShortGemListByBestAndMaxPack) {
    struct Case {
        int best, max;
        std::vector<int> packs;
    };
    // With a best pack of 1 or more, both the best and the highest bought pack are in the result,
    // in rising order: best 1 and max 6 give 1, 4, 6. Without a best pack the low packs are
    // offered: 1, 2, 4 when max is 0 too, and 1, 2, 3 for the maxima of 3 and 6 tried here.
    const std::vector<Case> cases = {
        {6, 6, {4, 5, 6}}, {5, 5, {4, 5, 6}}, {4, 4, {3, 4, 5}}, {3, 3, {2, 3, 4}},
        {2, 2, {2, 3, 4}}, {1, 1, {1, 2, 4}}, {0, 0, {1, 2, 4}}, {1, 3, {1, 3, 4}},
        {1, 4, {1, 3, 4}}, {1, 5, {1, 4, 5}}, {1, 6, {1, 4, 6}}, {1, 2, {1, 2, 3}},
        {2, 4, {2, 4, 5}}, {2, 5, {2, 4, 5}}, {2, 6, {2, 4, 6}}, {2, 3, {2, 3, 4}},
        {3, 4, {3, 4, 5}}, {3, 5, {3, 5, 6}}, {3, 6, {3, 5, 6}}, {4, 5, {4, 5, 6}},
        {4, 6, {4, 5, 6}}, {5, 6, {4, 5, 6}}, {0, 6, {1, 2, 3}}, {0, 3, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PaymentConfig::getShortGemPacks(c.best, c.max), c.packs)
            << "best " << c.best << " max " << c.max;
    }
}

TEST_F(PaymentConfigTest, ShortGemListFollowsThePurchaseHistory) {
    struct Case {
        std::vector<int> counts;
        std::vector<int> amounts;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0, 0, 0, 0}, {100, 310, 1130}},    // nothing bought: packs 1, 2, 4
        {{0, 0, 0, 0, 0, 3}, {100, 310, 630}},     // only pack 6: none, replaced by 1, 2, 3
        {{2, 1, 0, 0, 0, 0}, {100, 310, 630}},     // best 1, max 2: one pack, replaced
        {{0, 0, 1, 0, 2, 0}, {1130, 2400, 6100}},  // best 5 = max
        {{2, 0, 0, 0, 0, 1}, {100, 1130, 6100}},   // best 1, max 6
        {{1, 0, 0, 0, 0, 1}, {1130, 2400, 6100}},  // pack 6 ties the most bought: best 6
    };
    for (const Case& c : cases) {
        // The loop reuses one UserInfo, which works since each profile carries six counts that
        // replace the earlier ones.
        setProfile(c.counts, 0);
        EXPECT_EQ(gemAmounts(PaymentConfig::getPaymentList(4, 0, TYPE_TOPPANEL)), c.amounts)
            << "best " << UserInfo::getInstance()->getBestBuyCoin() << " max "
            << UserInfo::getInstance()->getMaxBuyCoin();
    }
}

TEST_F(PaymentConfigTest, SeasonalOfferBySpendingTier) {
    struct Case {
        int offerType, total;
        const char* key;
    };
    // Tiers change between 5 and 6, 29 and 30, and 149 and 150, among others. Types 2, 3 and 4 go
    // by the total, while types 0 and -1 get the first row even at 200.
    for (Case c :
         {Case{2, 0, k_5fb234c515edd}, Case{2, 5, k_5fb234c515edd}, Case{2, 6, k_5fb234feb3679},
          Case{3, 15, k_5fb2352a9858e}, Case{3, 29, k_5fb2352a9858e}, Case{4, 30, k_5fb2355ba6f8d},
          Case{2, 80, k_5fb2358286ed6}, Case{2, 149, k_5fb2358286ed6},
          Case{2, 150, k_5fb235af55bfb}, Case{0, 200, k_5fb234c515edd},
          Case{-1, 200, k_5fb234c515edd}}) {
        setProfile({}, c.total);
        EXPECT_EQ(PaymentConfig::getSeasonOfferInfo(c.offerType)->key, c.key)
            << "type " << c.offerType << " total " << c.total;
    }
}

}  // namespace
