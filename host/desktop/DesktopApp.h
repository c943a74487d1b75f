#pragma once

#include <memory>
#include <string>

#include "CommandLine.h"
#include "GameClock.h"
#include "HostSettings.h"

namespace server {
class GameServer;
}

// The desktop program: data folder, settings, the built-in local server when no game server
// is given, the host services, the window (or a headless run), the game, and the script.
// The local server opens its database while the splash shows; the login's first command
// waits for it.
class DesktopApp {
  public:
    explicit DesktopApp(CommandLine commandLine);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // The process exit code: 0 on a normal end, 1 on a failure (a failing script line is
    // named on stderr), 2 for unusable settings.
    int run();

  private:
    bool prepareSettings(std::string& dataDir, HostSettings& settings);
    bool startLocalServer(const std::string& dataDir, HostSettings& settings);
    void setUpFiles(const std::string& dataDir) const;

    CommandLine _cl;
    std::unique_ptr<server::GameServer> _server;
    // Set on the main thread when the local server's database could not be opened.
    bool _serverFailed = false;
    // The embedded server's clock when frames advance by a fixed step.
    GameClock _gameClock;
};
