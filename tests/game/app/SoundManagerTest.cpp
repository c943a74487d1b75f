/*
 * Runs the sound manager on the real audio player with a fake device underneath, and judges it by
 * the voices that device holds. A call travels from the manager through the player into the
 * device, which notes each voice as playing or paused and forgets it when stopped. The switches
 * for music, effects and vibration are kept in the user defaults, so the setup stores known values
 * before the manager reads them. The order there matters: end the old player, install the device
 * factory, then initialise the manager.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/SoundManager.h"
#include "app/StoreKeys.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/platform/UserDefault.h"
#include "game/data/TempStore.h"

namespace {

using engine::AudioPlayer;

// A sound device that plays every file and keeps each voice until it is stopped, so the
// test can see what is playing, paused or gone.
class RecordingBackend : public engine::AudioBackend {
  public:
    // This name hides the handle type of the same name in the base class, which is why the handles
    // below are written out as engine::AudioBackend::Voice.
    struct Voice {
        std::string path;
        bool loop = false;
        bool paused = false;
    };
    // The player creates the device through a factory, so a test has no instance to ask. These
    // static pointers lead to containers owned by the fixture and are set before the device is
    // used.
    static inline std::map<engine::AudioBackend::Voice, Voice>* voices = nullptr;
    static inline std::vector<std::string>* preloaded = nullptr;

    const char* getName() const override { return "recording"; }
    bool preload(const std::string& path) override {
        preloaded->push_back(path);
        return true;
    }
    void uncache(const std::string&) override {}
    void uncacheAll() override {}
    engine::AudioBackend::Voice play(const std::string& path, bool loop, float) override {
        (*voices)[_next] = {path, loop, false};
        // Handles only grow, and the map is sorted by them, so walking it gives the voices in
        // start order.
        return _next++;
    }
    void stop(engine::AudioBackend::Voice v) override { voices->erase(v); }
    void pause(engine::AudioBackend::Voice v) override { set(v, true); }
    void resume(engine::AudioBackend::Voice v) override { set(v, false); }
    void setVolume(engine::AudioBackend::Voice, float) override {}
    // Reports no voice as finished, so even a short effect stays audible until something stops it.
    void collectFinished(std::vector<engine::AudioBackend::Voice>&) override {}

  private:
    static void set(engine::AudioBackend::Voice v, bool paused) {
        // A handle that was stopped already is ignored; indexing the map instead would bring the
        // voice back as an empty entry.
        if (auto it = voices->find(v); it != voices->end()) {
            it->second.paused = paused;
        }
    }
    engine::AudioBackend::Voice _next = 1;
};

class SoundManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RecordingBackend::voices = &voices;
        RecordingBackend::preloaded = &preloaded;
        // A player left over from earlier would keep its old device, so it is ended before the new
        // factory is installed.
        AudioPlayer::end();
        AudioPlayer::setBackendFactory([] { return std::make_unique<RecordingBackend>(); });
        setStored(true, true, true);
        // A new manager is needed because initSound reads the stored switches, and they have just
        // been rewritten.
        SoundManager::destroyInstance();
        sound()->initSound();
    }
    void TearDown() override {
        // The player ends while the fixture's containers still exist, since stopping voices writes
        // to them through the static pointers.
        AudioPlayer::end();
        AudioPlayer::setBackendFactory(nullptr);
        SoundManager::destroyInstance();
        setStored(true, true, true);
    }
    static void setStored(bool bgm, bool effects, bool vibe) {
        auto* store = engine::UserDefault::getInstance();
        store->setBoolForKey(KEY_BGM_ENABLED, bgm);
        store->setBoolForKey(KEY_SOUND_ENABLED, effects);
        store->setBoolForKey(KEY_VIBE_ENABLED, vibe);
        store->flush();
    }
    static SoundManager* sound() { return SoundManager::getInstance(); }
    // "path" for a playing voice, "path (paused)" for a paused one, in start order.
    std::vector<std::string> heard() const {
        std::vector<std::string> out;
        for (const auto& [id, v] : voices) {
            out.push_back(v.path + (v.paused ? " (paused)" : ""));
        }
        return out;
    }

    TempStore tempStore{"sound_manager"};
    std::map<engine::AudioBackend::Voice, RecordingBackend::Voice> voices;
    std::vector<std::string> preloaded;
};

const std::string kMap = "sound/game/game_bgm.mp3";
const std::string kStage = "sound/stage/stage_bgm.mp3";
const std::string kFind = "sound/stage/find_place.mp3";

TEST_F(SoundManagerTest, StartUpReadsTheSwitchesAndPreloadsEverySound) {
    // The count and both ends of the list are checked, so adding a sound to the preload list means
    // updating this test.
    EXPECT_EQ(preloaded.size(), 23u);
    EXPECT_EQ(preloaded.front(), kMap);
    EXPECT_EQ(preloaded.back(), "sound/stage/stage_start.mp3");
    EXPECT_EQ(sound()->getBgmType(), 0);
    EXPECT_FALSE(sound()->isBgmPlaying());

    setStored(false, true, false);
    // Changing the stored values does not touch a live manager, so a new one has to read them.
    SoundManager::destroyInstance();
    sound()->initSound();
    EXPECT_FALSE(sound()->isBgmEnabled());
    EXPECT_TRUE(sound()->isSoundEnabled());
    EXPECT_FALSE(sound()->isVibeEnabled());
}

TEST_F(SoundManagerTest, SwitchingScreensSwitchesTheMusic) {
    sound()->playBgm(SoundManager::BGM_MAP);
    sound()->playSound(kFind);
    EXPECT_EQ(heard(), (std::vector<std::string>{kMap, kFind}));
    // The same screen again keeps the music going.
    int mapId = sound()->getBgmId();
    sound()->playBgm(SoundManager::BGM_MAP);
    // An unchanged id shows that the music was left running; a restart would have produced a new
    // one.
    EXPECT_EQ(sound()->getBgmId(), mapId);
    // Another screen stops everything first.
    sound()->playBgm(SoundManager::BGM_STAGE);
    // The effect started on the map is gone too, because a change of music stops every voice and
    // not just the old track.
    EXPECT_EQ(heard(), (std::vector<std::string>{kStage}));
    EXPECT_EQ(AudioPlayer::getState(mapId), AudioPlayer::State::NONE);
    sound()->playBgm(SoundManager::BGM_MAP);
    EXPECT_EQ(heard(), (std::vector<std::string>{kMap}));
    EXPECT_EQ(sound()->getBgmType(), SoundManager::BGM_MAP);
    EXPECT_TRUE(voices.begin()->second.loop);
}

TEST_F(SoundManagerTest, MusicSwitchPausesAndResumesTheSameMusic) {
    sound()->playBgm(SoundManager::BGM_MAP);
    int id = sound()->getBgmId();
    sound()->onBgmSwitch();
    EXPECT_FALSE(sound()->isBgmEnabled());
    // The default passed here is the opposite of the expected value, so a switch that was never
    // written would fail the check.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(KEY_BGM_ENABLED, true));
    EXPECT_EQ(heard(), (std::vector<std::string>{kMap + " (paused)"}));
    sound()->onBgmSwitch();
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(KEY_BGM_ENABLED, false));
    EXPECT_EQ(heard(), (std::vector<std::string>{kMap}));
    // The same id means the track was paused and resumed where it was, not started over.
    EXPECT_EQ(sound()->getBgmId(), id);
}

TEST_F(SoundManagerTest, MusicSwitchStartsMusicThatNeverStarted) {
    sound()->onBgmSwitch();  // off before any screen asked for music
    sound()->playBgm(SoundManager::BGM_STAGE);
    EXPECT_TRUE(heard().empty());
    EXPECT_FALSE(sound()->isBgmPlaying());
    // The wanted music is remembered even while the switch is off, and that is how the switch
    // below knows what to start.
    EXPECT_EQ(sound()->getBgmType(), SoundManager::BGM_STAGE);
    sound()->onBgmSwitch();
    EXPECT_EQ(heard(), (std::vector<std::string>{kStage}));
    EXPECT_TRUE(sound()->isBgmPlaying());
}

TEST_F(SoundManagerTest, PausingStopsEffectsTooAndResumingBringsThemBack) {
    sound()->playBgm(SoundManager::BGM_STAGE);
    sound()->playSound(kFind);
    // Despite its name, this call pauses the effect voice along with the music.
    sound()->pauseBgm();
    EXPECT_EQ(heard(), (std::vector<std::string>{kStage + " (paused)", kFind + " (paused)"}));
    sound()->resumeBgm();
    EXPECT_EQ(heard(), (std::vector<std::string>{kStage, kFind}));
}

TEST_F(SoundManagerTest, EffectsSwitchSilencesEffectsOnly) {
    sound()->playBgm(SoundManager::BGM_MAP);
    sound()->onSoundSwitch();
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(KEY_SOUND_ENABLED, true));
    sound()->playSound("sound/game/button_click.mp3");
    // With the switch off, the effect does not even get a voice, while the music plays on.
    EXPECT_EQ(heard(), (std::vector<std::string>{kMap}));
    sound()->onSoundSwitch();
    sound()->playSound("sound/game/button_click.mp3");
    EXPECT_EQ(heard().size(), 2u);
    // Stops the effect and leaves the music alone, unlike a change of music, which ends both.
    sound()->stopSound();
    EXPECT_EQ(heard(), (std::vector<std::string>{kMap}));
}

TEST_F(SoundManagerTest, StopBgmEndsTheMusicAndStartPlaysItAgain) {
    sound()->playBgm(SoundManager::BGM_STAGE);
    sound()->stopBgm();
    EXPECT_FALSE(sound()->isBgmPlaying());
    EXPECT_TRUE(heard().empty());
    // Takes no argument: the music type survives stopBgm, so the stage track comes back.
    sound()->start();
    EXPECT_TRUE(sound()->isBgmPlaying());
    EXPECT_EQ(heard(), (std::vector<std::string>{kStage}));
    sound()->stop();
    EXPECT_TRUE(heard().empty());
}

TEST_F(SoundManagerTest, VibrationSwitchIsStored) {
    // Vibration has no voice to observe, so the member and the stored value are compared instead,
    // once in each direction.
    sound()->onVibeSwitch();
    EXPECT_FALSE(sound()->isVibeEnabled());
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(KEY_VIBE_ENABLED, true));
    sound()->onVibeSwitch();
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(KEY_VIBE_ENABLED, false));
}

}  // namespace
