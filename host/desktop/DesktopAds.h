#pragma once

#include <string>

#include "HostContext.h"
#include "HostOverlay.h"
#include "bridge/RegistryHostChannel.h"

// Simulated ad networks: both placements are always loaded once started. Playing one shows an
// overlay that counts the ad's seconds down; closing it after the end reports the reward
// (state 4, flag1 true), closing it early reports state 4 without it. An ad that cannot show
// reports state 3; state 2 comes as the overlay appears.
class DesktopAds {
  public:
    static constexpr char REWARDED[] = "rewarded_video";
    static constexpr char INTERSTITIAL[] = "stage_interstitial";

    explicit DesktopAds(const HostContext& context) : _context(context) {}
    ~DesktopAds();
    DesktopAds(const DesktopAds&) = delete;
    DesktopAds& operator=(const DesktopAds&) = delete;

    void registerMethods(RegistryHostChannel& channel);
    void cancelPending();

    bool isReady(const std::string& placement) const;
    HostOverlay* getOverlay() const { return _overlay.get(); }
    int getSecondsLeft() const { return _secondsLeft; }

  private:
    void play(const std::string& placement);
    void tick();
    void finish(int choice);

    const HostContext& _context;
    bool _started = false;
    engine::RefPtr<HostOverlay> _overlay;
    std::string _placement;
    int _secondsLeft = 0;
};
