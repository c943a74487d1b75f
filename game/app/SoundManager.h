#pragma once

#include <string>

// The one place that plays sound: the screen's looping music, short effects, and the
// music, effects and vibration switches with their stored values.
class SoundManager {
  public:
    static constexpr int BGM_NONE = 0;
    static constexpr int BGM_MAP = 1;
    static constexpr int BGM_STAGE = 2;

    static SoundManager* getInstance();
    // Drops the singleton so the next getInstance() starts afresh (tests).
    static void destroyInstance();

    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    void initSound();
    // The float has no effect.
    void playBgm(int type, float = 0.f);
    void pauseBgm();
    void resumeBgm();
    void start();
    void stop();
    void stopBgm();
    void bgmFadeOut() {}

    void playSound(const std::string& path, bool loop = false);
    void stopSound();

    // Store the switch and write it at once; nothing starts or stops here.
    void setBgmEnabled(bool enabled);
    void setSoundEnabled(bool enabled);
    void setVibeEnabled(bool enabled);
    bool isBgmEnabled() const { return bgmEnabled; }
    bool isSoundEnabled() const { return soundEnabled; }
    bool isVibeEnabled() const { return vibeEnabled; }

    // What the settings and pause popups' switches do.
    void onBgmSwitch();
    void onSoundSwitch();
    void onVibeSwitch();

    int getBgmType() const { return bgmType; }
    bool isBgmPlaying() const { return bgmPlaying; }
    int getBgmId() const { return bgmId; }
    int getSoundId() const { return soundId; }

    // The music file of a screen type; empty when the type has none.
    static std::string getBgmPath(int type);

  private:
    SoundManager() = default;

    void startMusic();

    int bgmType = BGM_NONE;
    bool bgmPlaying = false;
    int bgmId = 0;
    int soundId = 0;
    bool soundEnabled = true;
    bool bgmEnabled = true;
    bool vibeEnabled = true;

    static SoundManager* s_instance;
};
