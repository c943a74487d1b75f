/*
 * Drives the static AudioPlayer through its public calls and checks the ids, states, volumes and
 * counts it reports. Its state outlives a single test, so the fixture resets it before and after
 * each one. Files come from a temporary directory and need only exist and be non-empty. Looping
 * sounds stay active until stopped, while a one-shot on the silent backend is over as soon as it
 * is played, which is why tests that need a live sound pass true.
 */
#include "engine/audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/network/TempDir.h"
#include "engine/platform/FileUtils.h"

using engine::AudioPlayer;
using State = engine::AudioPlayer::State;

// The player's bookkeeping over the silent backend, the one used when no device opens.
class AudioPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Ends whatever backend is in use, so each test begins with the choice still open.
        AudioPlayer::end();
        AudioPlayer::setBackendFactory(nullptr);
        for (const char* name : {"a.mp3", "b.mp3", "c.ogg"}) {
            // The temporary stream closes at the end of the statement, so the content is on disk
            // before a test plays the file.
            std::ofstream(dir / name) << "not decoded by the silent backend";
        }
        // Opening without writing leaves a file of zero bytes, which play must refuse like a
        // missing one.
        std::ofstream(dir / "empty.mp3");
    }
    void TearDown() override {
        AudioPlayer::end();
        AudioPlayer::setBackendFactory(nullptr);
        // A test's resolver captures the fixture and must not outlast it; the search paths set on
        // FileUtils are dropped next for the same isolation.
        AudioPlayer::setPathResolver(nullptr);
        engine::FileUtils::destroyInstance();
    }
    std::string file(const char* name) const { return (dir / name).string(); }

    TempDir dir;
};

TEST_F(AudioPlayerTest, FallsBackToSilenceWithoutAWorkingDevice) {
    EXPECT_EQ(AudioPlayer::getBackendName(), "silent");
    // The name query above already settled on a backend, so the player must be ended before the
    // new factory is consulted.
    AudioPlayer::end();
    int tried = 0;
    AudioPlayer::setBackendFactory([&]() -> std::unique_ptr<engine::AudioBackend> {
        ++tried;
        return nullptr;  // the device did not open
    });
    EXPECT_GT(AudioPlayer::play(file("a.mp3"), true), 0);
    EXPECT_EQ(tried, 1);
    EXPECT_EQ(AudioPlayer::getBackendName(), "silent");
    EXPECT_EQ(tried, 1) << "the choice is made once";
}

TEST_F(AudioPlayerTest, MissingOrEmptyFilesGiveTheInvalidId) {
    EXPECT_EQ(AudioPlayer::play(file("missing.mp3")), AudioPlayer::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioPlayer::play(file("empty.mp3"), true), AudioPlayer::INVALID_AUDIO_ID);
    EXPECT_FALSE(AudioPlayer::preload(file("missing.mp3")));
    EXPECT_TRUE(AudioPlayer::preload(file("a.mp3")));
    EXPECT_EQ(AudioPlayer::getActiveCount(), 0u);
}

TEST_F(AudioPlayerTest, AnEffectThatEndedGivesItsIdUp) {
    // The id is valid although the sound has already ended: a positive id says that playing
    // started, not that it still runs.
    int id = AudioPlayer::play(file("a.mp3"));
    EXPECT_GT(id, 0);
    EXPECT_EQ(AudioPlayer::getState(id), State::NONE);
    EXPECT_EQ(AudioPlayer::getActiveCount(), 0u);
    AudioPlayer::stop(id);  // harmless
    AudioPlayer::resume(id);
    EXPECT_EQ(AudioPlayer::getState(id), State::NONE);
}

TEST_F(AudioPlayerTest, PauseAndResumeKeepTrackOfEverySound) {
    int music = AudioPlayer::play(file("a.mp3"), true);
    int loop = AudioPlayer::play(file("b.mp3"), true, 0.5f);
    ASSERT_GT(music, 0);
    ASSERT_GT(loop, 0);
    EXPECT_EQ(AudioPlayer::getState(music), State::PLAYING);

    AudioPlayer::pauseAll();
    EXPECT_EQ(AudioPlayer::getState(music), State::PAUSED);
    EXPECT_EQ(AudioPlayer::getState(loop), State::PAUSED);
    // Resuming one sound after pauseAll must leave the other paused, so the pause is kept per
    // sound.
    AudioPlayer::resume(music);
    EXPECT_EQ(AudioPlayer::getState(music), State::PLAYING);
    EXPECT_EQ(AudioPlayer::getState(loop), State::PAUSED);
    AudioPlayer::resumeAll();
    EXPECT_EQ(AudioPlayer::getState(loop), State::PLAYING);
    AudioPlayer::pause(loop);
    EXPECT_EQ(AudioPlayer::getState(loop), State::PAUSED);

    AudioPlayer::stop(music);
    EXPECT_EQ(AudioPlayer::getState(music), State::NONE);
    // The remaining loop is paused, yet it still counts as active.
    EXPECT_EQ(AudioPlayer::getActiveCount(), 1u);
    AudioPlayer::stopAll();
    EXPECT_EQ(AudioPlayer::getActiveCount(), 0u);
    EXPECT_EQ(AudioPlayer::getState(loop), State::NONE);
}

TEST_F(AudioPlayerTest, IdsRiseSoAStaleIdNeverReachesANewerSound) {
    int first = AudioPlayer::play(file("a.mp3"), true);
    // This one-shot has ended by the next line but has used up its id, so the next sound gets a
    // higher one.
    int effect = AudioPlayer::play(file("b.mp3"));
    AudioPlayer::stop(first);
    int next = AudioPlayer::play(file("c.ogg"), true);
    EXPECT_LT(first, effect);
    EXPECT_LT(effect, next);
    AudioPlayer::stop(first);
    AudioPlayer::stop(effect);
    EXPECT_EQ(AudioPlayer::getState(next), State::PLAYING);
}

TEST_F(AudioPlayerTest, UncacheStopsOnlyThatFilesSounds) {
    int a = AudioPlayer::play(file("a.mp3"), true);
    int b = AudioPlayer::play(file("b.mp3"), true);
    AudioPlayer::uncache(file("a.mp3"));
    EXPECT_EQ(AudioPlayer::getState(a), State::NONE);
    EXPECT_EQ(AudioPlayer::getState(b), State::PLAYING);
    AudioPlayer::uncacheAll();
    EXPECT_EQ(AudioPlayer::getState(b), State::NONE);
}

TEST_F(AudioPlayerTest, VolumeIsKeptWithinZeroAndOne) {
    // Out-of-range volumes are clamped, not refused: 1.5 plays at 1, and -2 becomes 0.
    int id = AudioPlayer::play(file("a.mp3"), true, 1.5f);
    EXPECT_FLOAT_EQ(AudioPlayer::getVolume(id), 1.f);
    AudioPlayer::setVolume(id, -2.f);
    EXPECT_FLOAT_EQ(AudioPlayer::getVolume(id), 0.f);
    AudioPlayer::setVolume(id, 0.25f);
    EXPECT_FLOAT_EQ(AudioPlayer::getVolume(id), 0.25f);
}

TEST_F(AudioPlayerTest, ResourcePathsGoThroughTheResolver) {
    // The relative name is joined to the temporary directory, so play succeeds only if it asks the
    // resolver.
    AudioPlayer::setPathResolver([this](const std::string& p) { return (dir / p).string(); });
    EXPECT_GT(AudioPlayer::play("a.mp3", true), 0);
    EXPECT_EQ(AudioPlayer::play("missing.mp3"), AudioPlayer::INVALID_AUDIO_ID);
}

TEST_F(AudioPlayerTest, ResourcePathsAreFoundThroughTheSearchPathsByDefault) {
    engine::FileUtils::getInstance()->setSearchPaths({dir.path().string()});
    EXPECT_TRUE(AudioPlayer::preload("b.mp3"));
    int id = AudioPlayer::play("b.mp3", true);
    EXPECT_GT(id, 0);
    // Sounds are tracked by the resolved path; uncaching by the resource name finds them.
    AudioPlayer::uncache("b.mp3");
    EXPECT_EQ(AudioPlayer::getState(id), State::NONE);
    EXPECT_EQ(AudioPlayer::play("nowhere.mp3"), AudioPlayer::INVALID_AUDIO_ID);
}
