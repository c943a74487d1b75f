/*
 * Holds the product table and answers which products to show. initPayment must run first: it
 * copies the constant rows into m_PaymentList, and a lookup made earlier would only create a blank
 * entry. The list and offer methods choose keys, partly from the purchase history in UserInfo, and
 * get their records through getPaymentInfo. Callers receive pointers into the shared map, so a
 * change made through one is seen by all.
 */
#include "data/PaymentConfig.h"

#include <array>

#include "app/GameConstants.h"
#include "data/UserInfo.h"

std::map<std::string, PaymentInfo> PaymentConfig::m_PaymentList;

namespace {

constexpr const char* kFirstOffer = k_5cf75802207dc;

// Gem packs 1..6, in catalogue order; purchase counts in the profile use these numbers.
constexpr std::array<const char*, 6> kGemPacks = {
    k_5ab637adb743b, k_5ab637d3a2052, k_5ab637fa25fb7,
    k_5ab6381d31bd1, k_5ab6384437ae8, k_5ab638690fda8,
};
constexpr std::array<const char*, 3> kFilmPacks = {k_5dc9964a531c0, k_5dc9968ef00e7,
                                                   k_5dc996b36ae72};
// 1, 5 and 10 hints; the 3-hint pack is sold nowhere.
constexpr std::array<const char*, 3> kHintShop = {k_5ab635ff5a6f6, k_5ab6367a117ba,
                                                  k_5b8645b8526b9};
// Seasonal offers by spending tier, lowest first.
constexpr std::array<const char*, 6> kSeasonOffers = {
    k_5fb234c515edd, k_5fb234feb3679, k_5fb2352a9858e,
    k_5fb2355ba6f8d, k_5fb2358286ed6, k_5fb235af55bfb,
};
// Entry t - 1 is the lowest total payment for kSeasonOffers[t], so the offers array must stay one
// longer than this one.
constexpr std::array<int, 5> kSeasonThresholds = {6, 15, 30, 80, 150};

// Rows are filled by position. Moving a field without moving its table column would still compile
// where the types match, and would put numbers in the wrong place.
struct Row {
    const char* key;
    int kind;
    int amount;
    int gem;
    int listGem;
    int won;
    float dollar;
    int secondKind;
    int secondAmount;
    int salePercent;
};

// clang-format off
constexpr Row kCatalogue[] = {
    // key                kind amount gem  list  won    dollar  2nd kind, amount  sale %
    {REWARD_VIDEO,        0,   0,     0,   0,    0,     0.f,    0, 0,    0},
    {k_5dc9964a531c0,   3,   5,     25,  25,   0,     0.f,    0, 0,    0},
    {k_5dc9968ef00e7,   3,   10,    45,  45,   0,     0.f,    0, 0,    0},
    {k_5dc996b36ae72,   3,   20,    80,  80,   0,     0.f,    0, 0,    0},
    {k_5ab637adb743b,   4,   100,   0,   0,    1100,  0.99f,  0, 0,    0},
    {k_5ab637d3a2052,   4,   310,   0,   0,    3300,  2.99f,  0, 0,    0},
    {k_5ab637fa25fb7,   4,   630,   0,   0,    6600,  5.99f,  0, 0,    0},
    {k_5ab6381d31bd1,   4,   1130,  0,   0,    11000, 9.99f,  0, 0,    0},
    {k_5ab6384437ae8,   4,   2400,  0,   0,    21900, 19.99f, 0, 0,    0},
    {k_5ab638690fda8,   4,   6100,  0,   0,    55000, 49.99f, 0, 0,    0},
    {k_5ab635ff5a6f6,   5,   1,     29,  0,    0,     0.f,    0, 0,    0},
    {k_5ab6364d8e62f,   5,   3,     79,  87,   0,     0.f,    0, 0,    0},
    {k_5ab6367a117ba,   5,   5,     109, 145,  0,     0.f,    0, 0,    0},
    {k_5b8645b8526b9,   5,   10,    203, 290,  0,     0.f,    0, 0,    0},
    {k_5ab50654c79a5,   8,   1,     39,  0,    0,     0.f,    0, 0,    0},
    {kFirstOffer,         4,   310,   0,   0,    0,     1.99f,  4, 310,  65},
    {k_5fb234c515edd,   4,   100,   0,   0,    0,     0.99f,  4, 100,  0},
    {k_5fb234feb3679,   4,   310,   0,   0,    0,     2.99f,  4, 310,  0},
    {k_5fb2352a9858e,   4,   630,   0,   0,    0,     5.99f,  4, 630,  0},
    {k_5fb2355ba6f8d,   4,   1130,  0,   0,    0,     9.99f,  4, 1130, 0},
    {k_5fb2358286ed6,   4,   2400,  0,   0,    0,     19.99f, 4, 2400, 0},
    {k_5fb235af55bfb,   4,   6100,  0,   0,    0,     49.99f, 4, 6100, 0},
};
// clang-format on

// A catalogue key is "k_" and the product id; the rewarded video's key is its id.
std::string productIdOf(const std::string& key) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "k_abc" gives "abc", while "abck_" stays whole.
    return key.rfind("k_", 0) == 0 ? key.substr(2) : key;
}

}  // namespace

// Calling this again overwrites the entries in place. Pointers already handed out stay valid, but
// saleValue goes back to 0 until the next lookup of that key.
void PaymentConfig::initPayment() {
    for (const Row& r : kCatalogue) {
        PaymentInfo info;
        info.key = r.key;
        info.productId = productIdOf(r.key);
        info.productKind = r.kind;
        info.amount = r.amount;
        info.gem = r.gem;
        info.listGem = r.listGem;
        info.won = r.won;
        info.dollar = r.dollar;
        info.secondKind = r.secondKind;
        info.secondAmount = r.secondAmount;
        info.salePercent = r.salePercent;
        addPayment(info);
    }
}

void PaymentConfig::addPayment(const PaymentInfo& info) {
    m_PaymentList[info.key] = info;
}

// The discount is rounded to whole tenths and then doubled, so the result is always even. For 290
// and 203 the fraction is 0.3, tens is 3 and the result is 6; for 145 and 109 it is about 0.248,
// tens is 2.48 and the result is 4.
int PaymentConfig::computeSaleValue(int listGem, int gem) {
    if (listGem < 1 || gem < 1) {
        return 0;
    }
    // Single-precision fraction, then a half-up rounding in double, as the shop prints it.
    float fraction = static_cast<float>(listGem - gem) / static_cast<float>(listGem);
    float tens = fraction * 100.f / 10.f;
    return static_cast<int>(static_cast<double>(tens) + 0.5) * 2;
}

PaymentInfo* PaymentConfig::getPaymentInfo(const std::string& key) {
    // operator[] inserts a blank entry for an unknown key, and that entry stays in the map. Map
    // nodes do not move on insertion, which keeps earlier pointers valid.
    PaymentInfo& info = m_PaymentList[key];
    info.key = key;
    // Rows without both gem prices keep a saleValue of 0. Their advertised discount, if they have
    // one, is the separate salePercent from the table.
    if (info.listGem >= 1 && info.gem >= 1) {
        info.saleValue = computeSaleValue(info.listGem, info.gem);
    }
    return &info;
}

PaymentInfo* PaymentConfig::getOfferInfo(int /*n*/) {
    return getPaymentInfo(kFirstOffer);
}

// Only the sign of offerType matters: zero or less gives the lowest offer whatever the player has
// spent.
PaymentInfo* PaymentConfig::getSeasonOfferInfo(int offerType) {
    if (offerType <= 0) {
        return getPaymentInfo(kSeasonOffers[0]);
    }
    int total = UserInfo::getInstance()->getTotalPayment();
    // Tiers are tried from the top so that the highest threshold reached wins. A total of 30 fails
    // 150 and 80, passes at tier 3 and gives kSeasonOffers[3]; a total below 6 falls through to
    // the first offer.
    for (std::size_t tier = kSeasonThresholds.size(); tier > 0; --tier) {
        if (total >= kSeasonThresholds[tier - 1]) {
            return getPaymentInfo(kSeasonOffers[tier]);
        }
    }
    return getPaymentInfo(kSeasonOffers[0]);
}

// The pack must be 1 to 6, because the array index is not checked.
PaymentInfo* PaymentConfig::getGemPack(int pack) {
    return getPaymentInfo(kGemPacks[static_cast<std::size_t>(pack - 1)]);
}

// Works on pack numbers alone. best is the pack bought most often and max the largest one bought,
// as UserInfo reports them, with 0 for no purchase. A best of 2 and a max of 6 gives 2, 4, 6.
std::vector<int> PaymentConfig::getShortGemPacks(int best, int max) {
    std::vector<int> packs;
    if (best == max) {
        if (best >= 5) {
            packs = {4, 5, 6};
        } else if (best == 4) {
            packs = {3, 4, 5};
        } else if (best >= 2) {
            packs = {2, 3, 4};
        } else {
            // Reached for pack 1 and also for a player with no purchases, where both numbers are
            // 0.
            packs = {1, 2, 4};
        }
    } else if (best == 1) {
        if (max == 3 || max == 4) {
            packs = {1, 3, 4};
        } else if (max == 5) {
            packs = {1, 4, 5};
        } else if (max == 6) {
            packs = {1, 4, 6};
        } else if (max == 2) {
            packs = {1};
        }
    } else if (best == 2) {
        if (max == 4 || max == 5) {
            packs = {2, 4, 5};
        } else if (max == 6) {
            packs = {2, 4, 6};
        } else if (max == 3) {
            packs = {2, 3, 4};
        }
    } else if (best == 3) {
        if (max == 4) {
            packs = {3, 4, 5};
        } else if (max == 5 || max == 6) {
            packs = {3, 5, 6};
        }
    } else if (best >= 4 && best <= 6) {
        packs = {4, 5, 6};
    }
    // Catches the one-pack case above (best 1, max 2) and every pair that no branch covers, so the
    // result always has three packs.
    if (packs.size() < 3) {
        packs = {1, 2, 3};
    }
    return packs;
}

// An unknown list type gives an empty list. The order of the pushes is the order of the returned
// products, with the rewarded video ahead of the film packs.
std::vector<PaymentInfo*> PaymentConfig::getPaymentList(int listType, int /*n*/,
                                                        const std::string& listName) {
    std::vector<PaymentInfo*> list;
    switch (listType) {
        case LIST_FILM:
            list.push_back(getPaymentInfo(REWARD_VIDEO));
            for (const char* key : kFilmPacks) {
                list.push_back(getPaymentInfo(key));
            }
            break;
        case LIST_HINT:
            for (const char* key : kHintShop) {
                list.push_back(getPaymentInfo(key));
            }
            break;
        case LIST_GEM:
            // Only the full shop gets all six packs; any other list name gets the three picked
            // from the purchase history.
            if (listName == TYPE_SHOP) {
                for (int pack = 1; pack <= 6; ++pack) {
                    list.push_back(getGemPack(pack));
                }
            } else {
                UserInfo* user = UserInfo::getInstance();
                for (int pack : getShortGemPacks(user->getBestBuyCoin(), user->getMaxBuyCoin())) {
                    list.push_back(getGemPack(pack));
                }
            }
            break;
        default:
            break;
    }
    return list;
}
