#pragma once

#include <functional>
#include <string>
#include <vector>

#include <rapidjson/fwd.h>

// Every purchase passes here: store packs through the host's store, verified by the game
// server, and lives or hints paid with gems as server commands. The server's answer carries
// the new counters. A store purchase stays recorded under "payment_info" until the server has
// accepted it, so one cut off by a lost connection or a killed app is sent again at the next
// start (inappCheck).
class IapUtil {
  public:
    static constexpr int PAY_STORE = 0;
    static constexpr int PAY_GEMS = 1;
    // The host's purchase reports.
    static constexpr int CODE_FAILED = 0;
    static constexpr int CODE_PURCHASED = 1;
    static constexpr int CODE_PRICES = 2;
    static constexpr int CODE_UNAVAILABLE = 3;
    static constexpr int CODE_RESTORED = 4;
    static constexpr int CODE_CANCELLED = 5;
    static constexpr int STATUS_REFUSED = 200;

    using Callback = std::function<void()>;

    static IapUtil* getInstance();
    // Back to the state of a fresh start (tests).
    static void destroyInstance();
    virtual ~IapUtil() = default;

    // Clears the purchase in progress and installs onInappCallback as the host's purchase
    // report. Once, at start-up.
    virtual void init();
    // Starts a purchase of the catalogue's product id; `callback` runs once it is granted.
    // Ignored while another purchase is under way.
    void buyProduct(const std::string& productCode, Callback callback, int usecoin, int offerType);
    void onInappCallback(int code, const std::string& json);
    // Records the store purchase and asks the server to verify it.
    void onBuyProduct(const std::string& orderid, const std::string& payload,
                      const std::string& signature, const std::string& token,
                      const std::string& productid, bool restore);
    // Sends the recorded purchase again, if there is a well-formed one.
    void inappCheck();
    // Restores are delivered by the store itself (code 4); nothing to ask for.
    void restoreProduct(Callback callback);
    // The restart prompt's way out of a purchase whose outcome never came.
    void clearBusy();

    bool isBusy() const { return busy; }
    int getUsecoin() const { return usecoin; }
    int getOfferType() const { return offerType; }
    const std::string& getProductCode() const { return productCode; }
    const std::string& getPaymentId() const { return paymentId; }

  private:
    IapUtil() = default;

    // What one verification or gem request was sent for.
    struct Sent {
        bool withGems = false;
        // Sent for the purchase in progress, whose busy flag and callback it settles.
        bool current = false;
        // The pending record this verification sent; cleared only if it is still the stored one.
        std::string record;
    };
    // fields: orderid, payload, signature, token, productid, as the pending record keeps them.
    void sendVerification(const std::vector<std::string>& fields, const std::string& code,
                          bool restore, bool current);
    void onBuyCallbackHandler(bool ok, rapidjson::Document& response, const Sent& sent);
    void fail();
    void endPurchase();

    int usecoin = PAY_STORE;
    int offerType = 0;
    Callback callback;
    std::string productCode;
    std::string paymentId;
    bool busy = false;

    static IapUtil* s_instance;
};
