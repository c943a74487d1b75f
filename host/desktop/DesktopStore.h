#pragma once

#include <optional>
#include <string>

#include "HostContext.h"
#include "HostOverlay.h"
#include "bridge/RegistryHostChannel.h"
#include "protocol/ReceiptSigner.h"

// A simulated store: a purchase shows an overlay where the player buys, declines or cancels.
// A bought product is reported with a receipt signed by the development store key, which the
// local game server verifies. Purchase reports: 1 bought, 0 declined,
// 5 cancelled, 3 when the store cannot sell (not started, bad product id, no key), 4 for a
// sale the game never heard of, handed over when the store starts again. The settings can
// delay the report and kill the program in the middle of a purchase.
class DesktopStore {
  public:
    static constexpr int CHOICE_BUY = 0;
    static constexpr int CHOICE_DECLINE = 1;
    static constexpr int CHOICE_CANCEL = 2;

    explicit DesktopStore(const HostContext& context) : _context(context) {}
    ~DesktopStore();
    DesktopStore(const DesktopStore&) = delete;
    DesktopStore& operator=(const DesktopStore&) = delete;

    void registerMethods(RegistryHostChannel& channel);
    // Closes an open purchase overlay without a report.
    void cancelPending();

    // The purchase report of a bought product: {"orderid","payload","signature","token",
    // "productid"}; empty when the signing key cannot be used.
    std::string makeReceiptJson(const std::string& productId);
    HostOverlay* getOverlay() const { return _overlay.get(); }
    static bool isValidProductId(const std::string& productId);
    // Where a sale the game has not heard of waits for the next start.
    std::string undeliveredFile() const;
    static constexpr char UNDELIVERED_FILE[] = "store_undelivered.json";

  private:
    void buy(const std::string& productId);
    void finish(int choice, const std::string& productId);
    void report(int code, const std::string& json);
    void handOverUndelivered();
    const protocol::ReceiptSigner* signer();

    const HostContext& _context;
    bool _started = false;
    engine::RefPtr<HostOverlay> _overlay;
    std::optional<protocol::ReceiptSigner> _signer;
    bool _signerTried = false;
    unsigned _reports = 0;
};
