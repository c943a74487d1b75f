#pragma once

#include <functional>
#include <string>

struct PaymentInfo;

// Where the stage popups meet the purchase flow and advertising. Each slot is filled by the
// shop layer when it starts; an empty slot skips its step (no purchase, no video, no shop).
class StageEconomy {
  public:
    // Buys the product with gems; `granted` runs once the purchase is granted.
    static std::function<void(PaymentInfo* product, std::function<void()> granted)> m_BuyWithGems;
    // Opens the gem shop over the current popups.
    static std::function<void()> m_OpenGemShop;
    // Whether a video of the placement is ready to play.
    static std::function<bool(const std::string& placement)> m_IsVideoReady;
    // Plays a video of the placement; `rewarded` tells whether it was watched to the end.
    static std::function<void(const std::string& placement, std::function<void(bool)> rewarded)>
        m_PlayVideo;
    // Whether a stage interstitial may be shown now.
    static std::function<bool()> m_CanPlayStageInterstitial;

    static bool isVideoReady(const std::string& placement) {
        return m_IsVideoReady && m_IsVideoReady(placement);
    }
    // Empties every slot (tests).
    static void clear();
};
