#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "engine/scene/Scene.h"
#include "game/net/TestHost.h"
#include "game/ui/UiTestFixture.h"
#include "server/GameServer.h"

// The settings and profile popups over a running scene, with their pictures at the assets'
// sizes, their texts in English, German and Korean, and a host that records what the popups
// ask of it. The nickname and avatar tests also connect to the real game server on loopback.
class SettingsTest : public UiTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the game server and opens a session with the profile loaded, as the play
    // button does.
    void connect();
    bool runUntil(const std::function<bool()>& done, double seconds = 20.0);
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
    // The player's name as the server keeps it; stops the server to read it.
    std::string serverName();

    std::unique_ptr<nettest::TestHost> host;
    std::unique_ptr<server::GameServer> server;
};
