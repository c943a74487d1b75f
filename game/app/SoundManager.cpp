/*
 * Keeps one looping music track and short effects going through the audio player, subject to three
 * stored on/off switches. initSound reads the switches and clears the music state, so it belongs
 * before any playback. playBgm records the wanted type, startMusic turns that type into a file,
 * and the pause, resume and switch methods then act on the same bgmType, bgmPlaying and bgmId.
 */
#include "app/SoundManager.h"

#include "app/StoreKeys.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/platform/UserDefault.h"

SoundManager* SoundManager::s_instance = nullptr;

namespace {

constexpr char kMapMusic[] = "sound/game/game_bgm.mp3";
constexpr char kStageMusic[] = "sound/stage/stage_bgm.mp3";

// Loaded at start-up so the first play does not stall; some are never played.
constexpr const char* kPreloaded[] = {
    "sound/game/game_bgm.mp3",        "sound/stage/stage_bgm.mp3",
    "sound/game/button_click.mp3",    "sound/game/landmark_build.mp3",
    "sound/game/landmark_earn.mp3",   "sound/game/landmark_no.mp3",
    "sound/game/landmark_reward.mp3", "sound/game/landmark_reward2.mp3",
    "sound/game/plane_fly.mp3",       "sound/stage/bonus_time.mp3",
    "sound/stage/booster_shield.mp3", "sound/stage/booster_time.mp3",
    "sound/stage/find_place.mp3",     "sound/stage/find_place2.mp3",
    "sound/stage/find_wrong.mp3",     "sound/stage/item_freeze.mp3",
    "sound/stage/item_hint.mp3",      "sound/stage/item_recommended.mp3",
    "sound/stage/stage_bgm.mp3",      "sound/stage/stage_clear.mp3",
    "sound/stage/stage_failed.mp3",   "sound/stage/stage_next.mp3",
    "sound/stage/stage_start.mp3",
};

// Flushing on each change means a switch survives even if the app is killed right after the tap.
void store(const char* key, bool value) {
    auto* userDefault = engine::UserDefault::getInstance();
    userDefault->setBoolForKey(key, value);
    userDefault->flush();
}

}  // namespace

SoundManager* SoundManager::getInstance() {
    if (!s_instance) {
        s_instance = new SoundManager();
    }
    return s_instance;
}

// Harmless before the first getInstance(), since deleting null does nothing; pointers handed out
// earlier dangle afterwards.
void SoundManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

std::string SoundManager::getBgmPath(int type) {
    switch (type) {
        case BGM_MAP:
            return kMapMusic;
        case BGM_STAGE:
            return kStageMusic;
        default:
            return {};
    }
}

void SoundManager::initSound() {
    bgmType = BGM_NONE;
    bgmPlaying = false;
    auto* userDefault = engine::UserDefault::getInstance();
    // A switch that was never stored counts as on.
    bgmEnabled = userDefault->getBoolForKey(KEY_BGM_ENABLED, true);
    soundEnabled = userDefault->getBoolForKey(KEY_SOUND_ENABLED, true);
    vibeEnabled = userDefault->getBoolForKey(KEY_VIBE_ENABLED, true);
    for (const char* path : kPreloaded) {
        engine::AudioPlayer::preload(path);
    }
}

// Reads bgmType, so playBgm must set the type first. A type without a file starts nothing and
// leaves bgmId unchanged.
void SoundManager::startMusic() {
    std::string path = getBgmPath(bgmType);
    if (!path.empty()) {
        bgmId = engine::AudioPlayer::playMusic(path, true, 1.0f);
    }
}

void SoundManager::playBgm(int type, float) {
    if (!bgmEnabled) {
        engine::AudioPlayer::stopAll();
        bgmPlaying = false;
        // The type is remembered even with music off: after playBgm(BGM_STAGE), switching music on
        // makes resumeBgm start the stage track.
        bgmType = type;
        return;
    }
    // Asking for the track already in use resumes it, so the song does not start over.
    if (type == bgmType && bgmPlaying) {
        engine::AudioPlayer::resumeAll();
        return;
    }
    if (type != bgmType) {
        // This also cuts off effects still sounding, not just the old track.
        engine::AudioPlayer::stopAll();
    }
    bgmType = type;
    startMusic();
    bgmPlaying = true;
}

void SoundManager::pauseBgm() {
    engine::AudioPlayer::pauseAll();
}

void SoundManager::resumeBgm() {
    // Comes before the switch check because pauseBgm pauses effects too, and those must continue
    // even with music off.
    engine::AudioPlayer::resumeAll();
    if (!bgmEnabled) {
        return;
    }
    if (bgmPlaying) {
        if (bgmId > 0) {
            engine::AudioPlayer::resume(bgmId);
        }
    } else {
        // No track was started or it was stopped, so there is nothing to resume and the remembered
        // type plays from the beginning.
        startMusic();
        bgmPlaying = true;
    }
}

void SoundManager::start() {
    if (bgmEnabled) {
        startMusic();
        bgmPlaying = true;
    }
}

void SoundManager::stop() {
    engine::AudioPlayer::stopAll();
}

void SoundManager::stopBgm() {
    bgmPlaying = false;
    if (bgmId > 0) {
        engine::AudioPlayer::stop(bgmId);
    }
}

void SoundManager::playSound(const std::string& path, bool loop) {
    if (soundEnabled) {
        // Only the latest effect's id is kept, so stopSound cannot reach an earlier one that is
        // still playing.
        soundId = engine::AudioPlayer::play(path, loop, 1.0f);
    }
}

void SoundManager::stopSound() {
    if (soundId > 0) {
        engine::AudioPlayer::stop(soundId);
    }
}

void SoundManager::setBgmEnabled(bool enabled) {
    bgmEnabled = enabled;
    store(KEY_BGM_ENABLED, enabled);
}

void SoundManager::setSoundEnabled(bool enabled) {
    soundEnabled = enabled;
    store(KEY_SOUND_ENABLED, enabled);
}

void SoundManager::setVibeEnabled(bool enabled) {
    vibeEnabled = enabled;
    store(KEY_VIBE_ENABLED, enabled);
}

void SoundManager::onBgmSwitch() {
    // The flip comes first because resumeBgm reads the new value and would return early on the old
    // one.
    setBgmEnabled(!bgmEnabled);
    if (bgmEnabled) {
        resumeBgm();
    } else {
        pauseBgm();
    }
}

void SoundManager::onSoundSwitch() {
    setSoundEnabled(!soundEnabled);
}

void SoundManager::onVibeSwitch() {
    setVibeEnabled(!vibeEnabled);
}
