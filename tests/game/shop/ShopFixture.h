#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/net/TestHost.h"
#include "game/ui/UiTestFixture.h"
#include "protocol/ReceiptSigner.h"
#include "server/GameServer.h"

class NoticePopup;

// A connected player of the real game server on loopback, with a host whose store and ad
// networks the test drives: the test signs receipts with the store key the server trusts and
// sends the host's reports itself.
class ShopTest : public UiTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // (Re)starts the game server on the fixture's database, with faults if given, and points
    // a fresh request layer at it.
    void startServer(const server::FaultPlan& faults = {});
    // Opens a session and loads the profile, as the play button does.
    void connect();
    // The app ends without saving anything more and starts again: a new request layer,
    // profile and purchase state, then a new session (which replays a pending purchase).
    void restartApp();
    bool runUntil(const std::function<bool()>& done, double seconds = 20.0);
    // Runs until the request queue is empty, answering lost-connection prompts with retry.
    bool settle(double seconds = 30.0);
    // What the store reports for a bought product, signed with the store key.
    std::string receiptJson(const std::string& orderId, const std::string& productId) const;
    // The player's gems as the server has them now.
    int serverCoin();
    // The notices on screen, in order.
    std::vector<NoticePopup*> notices() const;
    std::string pendingRecord() const;

    std::unique_ptr<nettest::TestHost> host;
    std::unique_ptr<server::GameServer> server;
    std::optional<protocol::ReceiptSigner> signer;
    std::string verifyPem;
    // What the host was asked to do: "buyInapp:ID", "playAds:PLACEMENT", "cacheAds:...".
    std::vector<std::string> hostCalls;
    bool adReady = true;
};
