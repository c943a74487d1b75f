#pragma once

#include <memory>

#include "DesktopAccounts.h"
#include "DesktopAds.h"
#include "DesktopStore.h"
#include "HostContext.h"
#include "bridge/RegistryHostChannel.h"

// The desktop's side of the host contract: every static method of the phone host class,
// registered in-process under the same names and descriptors.
class DesktopHost {
  public:
    explicit DesktopHost(HostContext context);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Registers every method and makes this the game's host channel.
    void install();
    // Takes the channel away from the game again.
    void uninstall();

    const HostContext& getContext() const { return _context; }
    std::shared_ptr<RegistryHostChannel> getChannel() const { return _channel; }
    DesktopAccounts& getAccounts() { return _accounts; }
    DesktopStore& getStore() { return _store; }
    DesktopAds& getAds() { return _ads; }

    // True when a server is on this machine or a network interface other than loopback is up.
    bool isInternetConnected() const;

  private:
    void registerDevice();
    void registerSharing();
    void registerAnalytics();
    void add(const char* name, const char* signature, RegistryHostChannel::Handler handler);
    void log(const char* kind, const char* method, const std::vector<HostValue>& args) const;
    void openExternally(const std::string& url) const;

    HostContext _context;
    std::shared_ptr<RegistryHostChannel> _channel;
    DesktopAccounts _accounts;
    DesktopStore _store;
    DesktopAds _ads;
};
