#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The host's ad networks behind two placements: "rewarded_video", which the player chooses
// to watch for a reward the server grants, and "stage_interstitial" after a stage. At most
// one ad callback is pending; the music pauses while an ad shows.
class AdsUtil {
  public:
    static constexpr char REWARDED_VIDEO[] = "rewarded_video";
    static constexpr char STAGE_INTERSTITIAL[] = "stage_interstitial";
    // The host's ad reports.
    static constexpr int STATE_IDLE = 1;
    static constexpr int STATE_SHOWING = 2;
    static constexpr int STATE_NO_RESULT = 3;
    static constexpr int STATE_CLOSED = 4;
    static constexpr std::int64_t INTERSTITIAL_GAP_MS = 360000;
    static constexpr int INTERSTITIAL_MAX_PAYMENT = 5;
    static constexpr int INTERSTITIAL_MIN_STAGE = 5;

    using Callback = std::function<void(bool rewarded)>;

    static AdsUtil* getInstance();
    // Back to the state of a fresh start (tests).
    static void destroyInstance();
    virtual ~AdsUtil() = default;

    // Installs onAdsCallback as the host's ads report. Once, at start-up.
    virtual void init();
    // True when the host has an ad loaded; otherwise asks it to load one.
    bool isReady(const std::string& placement);
    // Replaces any pending callback (which is then never called) and plays the placement.
    void showVideo(const std::string& placement, Callback callback);
    bool canPlayStageInterstitial();
    bool isPlaying() const { return playing; }
    void onAdsCallback(const std::string& placement, int state, bool rewarded, bool flag2);

    std::int64_t getLastInterstitialTime() const { return lastInterstitialTime; }
    void setLastInterstitialTime(std::int64_t ms) { lastInterstitialTime = ms; }
    bool hasPendingCallback() const { return static_cast<bool>(callback); }

  private:
    AdsUtil() = default;
    void finish(bool rewarded);

    bool playing = false;
    std::int64_t lastInterstitialTime = 0;
    Callback callback;

    static AdsUtil* s_instance;
};
