#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/net/TestHost.h"
#include "game/ui/UiTestFixture.h"
#include "server/GameServer.h"

class SpriteButton;

// A drawn screen with the travel screens' pictures, texts and styles, the test host (online,
// recording shares) and, when asked, the real game server with its request queue.
class TravelFixture : public UiTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts a game server (tweaked first), opens a session as a new player and loads the
    // whole profile from it.
    void startServer(const std::function<void(server::ServerConfig&)>& tweak = {});
    // Loads a profile from answer text, as the session flow would.
    static void loadProfile(const std::string& answer);
    // Steps frames (with a little wall-clock time for transfers) until `done` or time-out.
    bool runUntil(const std::function<bool()>& done, double seconds = 20.0);
    // A real touch on the button's centre.
    void tap(SpriteButton* button);
    std::string serverUrl() const;

    std::unique_ptr<nettest::TestHost> host;
    std::unique_ptr<server::GameServer> gameServer;
};
