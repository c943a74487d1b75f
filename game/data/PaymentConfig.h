#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/PaymentInfo.h"

// The fixed product catalogue, compiled into the game. Entries are never removed, so the
// pointers handed out stay valid for the life of the process.
class PaymentConfig {
  public:
    static constexpr int LIST_FILM = 1;
    static constexpr int LIST_GEM = 4;
    static constexpr int LIST_HINT = 5;

    static void initPayment();
    // Never null: an unknown key gets a fresh all-zero entry.
    static PaymentInfo* getPaymentInfo(const std::string& key);
    static PaymentInfo* getOfferInfo(int n);
    static PaymentInfo* getSeasonOfferInfo(int offerType);
    static std::vector<PaymentInfo*> getPaymentList(int listType, int n,
                                                    const std::string& listName);

    // The sale value of an undiscounted and a real gem price (0 when either is below 1).
    static int computeSaleValue(int listGem, int gem);
    // The three gem packs of the short shop view for a best and a max pack number.
    static std::vector<int> getShortGemPacks(int best, int max);

    static std::map<std::string, PaymentInfo> m_PaymentList;

  private:
    static void addPayment(const PaymentInfo& info);
    static PaymentInfo* getGemPack(int pack);
};
