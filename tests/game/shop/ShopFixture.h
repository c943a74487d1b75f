#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "engine/scene/Scene.h"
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
    // The popup shown on the scene and given time to enter.
    template <class Popup>
    Popup* show(engine::RefPtr<Popup> popup) {
        EXPECT_NE(popup, nullptr);
        GameManager::getInstance()->showPopup(popup, false);
        wait(0.6f);
        return popup.get();
    }
    // Taps the node's centre (it must be on the screen).
    void tapNode(engine::Node* node);
    // Plays a stage start on the server (three lives), then reloads the profile.
    void spendLives();
    // The popups of a class on the running scene, closing ones left out.
    template <class Popup>
    std::vector<Popup*> shown() const {
        std::vector<Popup*> out;
        for (engine::Node* child : GameManager::getInstance()->getCurrentScene()->getChildren()) {
            if (auto* popup = dynamic_cast<Popup*>(child); popup && !popup->isClosing()) {
                out.push_back(popup);
            }
        }
        return out;
    }

    std::unique_ptr<nettest::TestHost> host;
    std::unique_ptr<server::GameServer> server;
    std::optional<protocol::ReceiptSigner> signer;
    std::string verifyPem;
    // What the host was asked to do: "buyInapp:ID", "playAds:PLACEMENT", "cacheAds:...".
    std::vector<std::string> hostCalls;
    bool adReady = true;
    // The server's clock in seconds since the epoch; 0 for the real one.
    std::int64_t clockNow = 0;
};
