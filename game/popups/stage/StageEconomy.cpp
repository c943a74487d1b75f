/*
 * Defines the shared slots through which stage popups reach purchases and videos; they start
 * empty, and clear returns them to that state, in which they test as false.
 */
#include "popups/stage/StageEconomy.h"

std::function<void(PaymentInfo*, std::function<void()>)> StageEconomy::m_BuyWithGems;
std::function<void()> StageEconomy::m_OpenGemShop;
std::function<bool(const std::string&)> StageEconomy::m_IsVideoReady;
std::function<void(const std::string&, std::function<void(bool)>)> StageEconomy::m_PlayVideo;
std::function<bool()> StageEconomy::m_CanPlayStageInterstitial;

void StageEconomy::clear() {
    m_BuyWithGems = nullptr;
    m_OpenGemShop = nullptr;
    m_IsVideoReady = nullptr;
    m_PlayVideo = nullptr;
    m_CanPlayStageInterstitial = nullptr;
}
