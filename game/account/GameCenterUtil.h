#pragma once

#include <string>

// The game-services sign-in, through the host. The host's connection report is stored and
// announced with "update_game_center".
class GameCenterUtil {
  public:
    static GameCenterUtil* getInstance();
    virtual ~GameCenterUtil() = default;

    // Installs onConnectionChanged as the host's sign-in report. Once, at start-up.
    virtual void init();
    void signin();
    bool isSignedIn();
    // The game-services player id; "" while not signed in.
    std::string getPlayerId();
    void onConnectionChanged(bool signedIn);

  private:
    GameCenterUtil() = default;
};
