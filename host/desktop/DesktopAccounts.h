#pragma once

#include <optional>
#include <string>

#include "HostContext.h"
#include "bridge/RegistryHostChannel.h"
#include "protocol/ReceiptSigner.h"

// The desktop's game-services sign-in and social login: a local profile of the desktop user.
// Both answer through the game's report callbacks on the game-loop thread, never inside the
// call that asked.
class DesktopAccounts {
  public:
    static constexpr char STATE_FILE[] = "host-accounts.json";

    explicit DesktopAccounts(const HostContext& context);
    ~DesktopAccounts();
    DesktopAccounts(const DesktopAccounts&) = delete;
    DesktopAccounts& operator=(const DesktopAccounts&) = delete;

    void registerMethods(RegistryHostChannel& channel);
    // Drops reports not yet delivered.
    void cancelPending();

    bool isSignedIn() const { return _signedIn; }
    bool isLoggedIn() const { return _loggedIn; }
    std::string getPlayerId() const;
    // The login report's profile: {"email","userid","picture","name","identity"}; all empty
    // after a logout. "identity" is the login signed for this device and this moment, which
    // the game server asks for before it opens the account.
    std::string profileJson(bool loggedIn) const;

  private:
    void signIn();
    void setLoggedIn(bool loggedIn);
    void saveState() const;
    void loadState();

    const HostContext& _context;
    std::optional<protocol::ReceiptSigner> _signer;
    bool _servicesStarted = false;
    bool _signInPending = false;
    bool _signedIn = false;
    bool _loggedIn = false;
    std::string _userName;
};
