/*
 * Tracks the ad being played and passes the host's report on to whoever started it. showVideo
 * stores the callback, and a no-result or closed report reaches it through finish. Reports arrive
 * only after init has registered onAdsCallback.
 */
#include "shop/AdsUtil.h"

#include "app/SoundManager.h"
#include "bridge/HostBridge.h"
#include "data/UserInfo.h"
#include "text/TimerUtil.h"

AdsUtil* AdsUtil::s_instance = nullptr;

AdsUtil* AdsUtil::getInstance() {
    if (!s_instance) {
        s_instance = new AdsUtil();
    }
    return s_instance;
}

void AdsUtil::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void AdsUtil::init() {
    initAds([this](const std::string& placement, int state, bool rewarded, bool flag2) {
        onAdsCallback(placement, state, rewarded, flag2);
    });
}

bool AdsUtil::isReady(const std::string& placement) {
    if (isAvailableAds(placement)) {
        return true;
    }
    // Only asks for loading; the caller has to try again later.
    cacheVideoAds(placement);
    return false;
}

void AdsUtil::showVideo(const std::string& placement, Callback onEnd) {
    // Stored before playing starts, so a report that comes during the call already finds it.
    callback = std::move(onEnd);
    playing = true;
    playVideoAds(placement);
}

bool AdsUtil::canPlayStageInterstitial() {
    if (!isReady(STAGE_INTERSTITIAL)) {
        return false;
    }
    const UserInfo* user = UserInfo::getInstance();
    const std::int64_t since = TimerUtil::getInstance()->getMicroTimerDiff(lastInterstitialTime);
    // Five minutes are too short and exactly 360000 ms still is; the gap has to be longer.
    return user->getTotalPayment() <= INTERSTITIAL_MAX_PAYMENT &&
           user->getStage() >= INTERSTITIAL_MIN_STAGE && since > INTERSTITIAL_GAP_MS;
}

void AdsUtil::onAdsCallback(const std::string& placement, int state, bool rewarded, bool) {
    switch (state) {
        case STATE_IDLE:
            playing = false;
            return;
        case STATE_SHOWING:
            SoundManager::getInstance()->pauseBgm();
            playing = true;
            return;
        case STATE_NO_RESULT:
            // The caller still gets its answer, so whatever it raised (the progress overlay,
            // a paused tune) comes down.
            finish(false);
            return;
        case STATE_CLOSED:
            SoundManager::getInstance()->resumeBgm();
            // The gap counts from the moment an interstitial closes. Rewarded videos don't affect
            // it.
            if (placement == STAGE_INTERSTITIAL) {
                lastInterstitialTime = TimerUtil::getInstance()->getMicroTimer();
            }
            finish(rewarded);
            return;
        default:
            return;
    }
}

void AdsUtil::finish(bool rewarded) {
    playing = false;
    if (callback) {
        // Moved out and cleared before the call, so a callback that starts another video doesn't
        // lose the new callback.
        Callback done = std::move(callback);
        callback = nullptr;
        done(rewarded);
    }
}
