/*
 * Plays small generated sound files through AudioPlayer on the SDL backend and holds the player's
 * answers against SDL_mixer's own counters. SetUp writes the files into a fresh folder and
 * installs the backend; TearDown ends the player before the folder goes. The id that a play
 * returns ties a test together: its state is followed until it reads NONE, when the sound is over
 * or stopped. Sounds end in real time, so tests that need an end poll for it under a deadline, and
 * the others loop their sound.
 */
#include "engine/sdl/audio/SdlAudioBackend.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "engine/audio/AudioPlayer.h"

using engine::AudioPlayer;
using State = engine::AudioPlayer::State;
namespace fs = std::filesystem;

namespace {

// Writes the lowest byte first, the order WAV fields need on whatever machine runs the test: 22050
// (0x5622) in 4 bytes goes out as 22 56 00 00.
void put(std::ofstream& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    }
}

// A mono 16-bit 22050 Hz sine tone as a WAV file.
void writeTone(const fs::path& file, int milliseconds) {
    const std::uint32_t rate = 22050;
    // Whole samples only: 50 ms gives 22050 * 50 / 1000 = 1102, and 400 ms gives 8820. The product
    // is formed in 32 bits before the division, so it holds for tones up to about 194 seconds.
    const std::uint32_t samples = rate * static_cast<std::uint32_t>(milliseconds) / 1000;
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // The RIFF size leaves out the 8 bytes up to and including itself: 4 for WAVE, 24 for the
    // format chunk and 8 for the data chunk's header make 36, plus 2 bytes a sample. The 50 ms
    // tone has 36 + 2204 = 2240 here.
    put(out, 36 + samples * 2, 4);
    out << "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, rate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample; all three follow from
    // one 16-bit channel and have to change together.
    put(out, rate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out << "data";
    put(out, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        double v = std::sin(2.0 * M_PI * 440.0 * i / rate) * 8000.0;
        // Going through int16_t first keeps negative samples in two's complement, so the low two
        // bytes that put writes are right: -1 becomes ff ff.
        put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)), 2);
    }
}

// About a second of silent MPEG-1 Layer III: 128 kbit/s, 44.1 kHz, joint stereo frames of
// 417 bytes whose side information is all zero, so every granule decodes to silence.
void writeSilentMp3(const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    for (int frame = 0; frame < 40; ++frame) {
        out.put(static_cast<char>(0xff));
        out.put(static_cast<char>(0xfb));
        out.put(static_cast<char>(0x90));
        out.put(static_cast<char>(0x64));
        // Four header bytes and 413 zeros fill one frame of 417. Forty frames of 1152 samples at
        // 44.1 kHz last about 1.04 seconds.
        out << std::string(413, '\0');
    }
}

}  // namespace

// The SDL2_mixer backend on SDL's dummy audio driver, which plays in real time to nowhere.
class SdlAudioBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The last argument 0 leaves a driver already chosen in the environment alone. SDL reads
        // the variable when it opens audio, so it has to be set before the backend starts.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // A folder of its own: tests run in parallel processes.
        std::string pattern = (fs::temp_directory_path() / "gg-audio-XXXXXX").string();
        // mkdtemp fills in the X's inside the string's own buffer, so pattern holds the real
        // folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        writeTone(dir / "short.wav", 50);
        writeTone(dir / "loop.wav", 400);
        writeSilentMp3(dir / "silence.mp3");
        // One byte value repeated holds no MPEG frame header, which makes a file that exists but
        // cannot be decoded. The temporary stream closes at the end of the statement, so the file
        // is complete before a test reads it.
        std::ofstream(dir / "noise.mp3") << std::string(4000, '\x5a');
        AudioPlayer::end();
        engine::installSdlAudio();
    }
    void TearDown() override {
        // Ending the player first means no sound is still using a file when the folder is removed,
        // and the cleared factory keeps the SDL backend from carrying over into other tests.
        AudioPlayer::end();
        AudioPlayer::setBackendFactory(nullptr);
        fs::remove_all(dir);
    }
    std::string file(const char* name) const { return (dir / name).string(); }

    fs::path dir;
};

TEST_F(SdlAudioBackendTest, OpensOnTheDummyDriverWithMp3AndOggDecoders) {
    ASSERT_EQ(AudioPlayer::getBackendName(), "sdl");
    auto decoders = engine::SdlAudioBackend::getChunkDecoders();
    for (const char* needed : {"MP3", "OGG", "WAVE"}) {
        EXPECT_NE(std::find(decoders.begin(), decoders.end(), needed), decoders.end()) << needed;
    }
}

TEST_F(SdlAudioBackendTest, MissingAndUndecodableFilesGiveTheInvalidId) {
    EXPECT_EQ(AudioPlayer::play(file("missing.mp3")), AudioPlayer::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioPlayer::play(file("noise.mp3")), AudioPlayer::INVALID_AUDIO_ID);
    EXPECT_FALSE(AudioPlayer::preload(file("noise.mp3")));
    EXPECT_TRUE(AudioPlayer::preload(file("short.wav")));
    // Neither a failed play nor a successful preload may leave an active sound behind.
    EXPECT_EQ(AudioPlayer::getActiveCount(), 0u);
}

TEST_F(SdlAudioBackendTest, DecodesAndLoopsAnMp3) {
    // Looped, so the PLAYING check cannot lose a race against the end of the file on a slow
    // machine.
    int id = AudioPlayer::play(file("silence.mp3"), true);
    ASSERT_GT(id, 0);
    EXPECT_EQ(AudioPlayer::getState(id), State::PLAYING);
    AudioPlayer::stop(id);
    EXPECT_EQ(AudioPlayer::getState(id), State::NONE);
}

TEST_F(SdlAudioBackendTest, AFinishedEffectGivesItsIdUp) {
    int id = AudioPlayer::play(file("short.wav"));
    ASSERT_GT(id, 0);
    EXPECT_EQ(AudioPlayer::getState(id), State::PLAYING);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The tone lasts about 50 ms; ten seconds is only a ceiling. The loop also ends on a timeout,
    // so the check after it tells the two apart.
    while (AudioPlayer::getState(id) != State::NONE &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(AudioPlayer::getState(id), State::NONE);
    EXPECT_EQ(Mix_Playing(-1), 0);
    // The freed channel serves the next sound, under a new id.
    int next = AudioPlayer::play(file("loop.wav"), true);
    EXPECT_GT(next, id);
    EXPECT_EQ(AudioPlayer::getState(next), State::PLAYING);
}

TEST_F(SdlAudioBackendTest, PauseAndResumeReachTheMixer) {
    int music = AudioPlayer::play(file("loop.wav"), true);
    int effect = AudioPlayer::play(file("loop.wav"), true, 0.5f);
    ASSERT_GT(music, 0);
    ASSERT_GT(effect, 0);
    // Channel -1 makes SDL_mixer answer with a count over all channels instead of a yes or no for
    // one.
    EXPECT_EQ(Mix_Playing(-1), 2);

    AudioPlayer::pauseAll();
    EXPECT_EQ(Mix_Paused(-1), 2);
    // A paused loop outlives its length and is still there to resume.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(AudioPlayer::getState(music), State::PAUSED);
    AudioPlayer::resume(music);
    // Only one of the two paused loops was resumed, so the count falls from 2 to 1; resumeAll then
    // takes care of the other.
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_EQ(AudioPlayer::getState(music), State::PLAYING);
    AudioPlayer::resumeAll();
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(AudioPlayer::getState(effect), State::PLAYING);

    AudioPlayer::stop(effect);
    EXPECT_EQ(Mix_Playing(-1), 1);
    AudioPlayer::stopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(AudioPlayer::getActiveCount(), 0u);
}

TEST_F(SdlAudioBackendTest, MusicStreamsOnePieceAtATimeBesideTheEffects) {
    int first = AudioPlayer::playMusic(file("loop.wav"));
    ASSERT_GT(first, 0);
    // SDL_mixer keeps music apart from its channels, so each kind is checked with its own
    // functions throughout this test.
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_Playing(-1), 0) << "no mixer channel holds the music";
    int effect = AudioPlayer::play(file("loop.wav"), true);
    EXPECT_EQ(Mix_Playing(-1), 1);

    AudioPlayer::pause(first);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_EQ(AudioPlayer::getState(first), State::PAUSED);
    AudioPlayer::resume(first);
    EXPECT_EQ(Mix_PausedMusic(), 0);

    // The next piece replaces the first, whose id is given up.
    int second = AudioPlayer::playMusic(file("silence.mp3"));
    ASSERT_GT(second, first);
    EXPECT_EQ(AudioPlayer::getState(first), State::NONE);
    EXPECT_EQ(AudioPlayer::getState(second), State::PLAYING);
    EXPECT_EQ(AudioPlayer::getState(effect), State::PLAYING);
    // A piece that cannot be decoded yields the invalid id, just as an effect does.
    EXPECT_EQ(AudioPlayer::playMusic(file("noise.mp3")), AudioPlayer::INVALID_AUDIO_ID);

    AudioPlayer::stop(second);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(AudioPlayer::getState(second), State::NONE);
    AudioPlayer::stopAll();
}

TEST_F(SdlAudioBackendTest, MoreSoundsThanChannelsAddChannels) {
    std::set<int> ids;
    // Eight more than the mixer starts with, so the last plays succeed only if channels are added.
    // All of them loop, so none frees its channel meanwhile.
    const int count = engine::SdlAudioBackend::INITIAL_CHANNELS + 8;
    for (int i = 0; i < count; ++i) {
        int id = AudioPlayer::play(file("loop.wav"), true);
        ASSERT_GT(id, 0) << i;
        ids.insert(id);
    }
    // A set drops duplicates, so a full size proves that no id was handed out twice.
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(AudioPlayer::getActiveCount(), static_cast<std::size_t>(count));
    EXPECT_EQ(Mix_Playing(-1), count);
    // Uncaching a file also stops every sound playing from it: all the loops share loop.wav, so
    // both counts drop to 0.
    AudioPlayer::uncache(file("loop.wav"));
    EXPECT_EQ(AudioPlayer::getActiveCount(), 0u);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

namespace {

// Waits for the sound's end as the player reports it.
bool waitForEnd(int id) {
    // Gives up after ten seconds with false. An id that already reads NONE returns true at once,
    // which is why the budget cases check for PLAYING before they wait.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (AudioPlayer::getState(id) != State::NONE) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace

TEST_F(SdlAudioBackendTest, DecodedEffectsAreKeptWithinTheBudgetAndReplayAfterRelease) {
    // About 50 ms of 16-bit mono at 22050 Hz, as the device's 44.1 kHz stereo (the
    // resampler may round a few frames off).
    const std::size_t shortBytes = 44100 * 4 / 20 * 9 / 10;
    // shortBytes works out at 7938: 8820 bytes for 50 ms, less a tenth. A budget of 1000 is below
    // one effect, while twice shortBytes, 15876, leaves room for it.
    struct Case {
        const char* name;
        std::size_t budget;
        bool keptAfterPlay;
    } cases[] = {{"over the budget", 1000, false}, {"within it", shortBytes * 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioPlayer::uncacheAll();
        AudioPlayer::setCacheBudget(c.budget);
        // The second round plays the effect again, from the cache where it was kept and after a
        // release where it was not; both must give the whole sound.
        for (int round = 0; round < 2; ++round) {
            int id = AudioPlayer::play(file("short.wav"));
            ASSERT_GT(id, 0) << "round " << round;
            ASSERT_EQ(AudioPlayer::getState(id), State::PLAYING);
            // A sound still playing is never released, whatever the budget.
            EXPECT_GE(AudioPlayer::getCachedBytes(), shortBytes);
            // uncacheAll left nothing playing, so the only sound is expected on channel 0.
            ASSERT_NE(Mix_GetChunk(0), nullptr);
            EXPECT_GE(Mix_GetChunk(0)->alen, shortBytes) << "replayed in full";
            ASSERT_TRUE(waitForEnd(id));
            EXPECT_EQ(AudioPlayer::getCachedBytes() > 0, c.keptAfterPlay);
        }
    }
    // A newer effect pushes the one idle longest out.
    AudioPlayer::uncacheAll();
    // The budget is 7938 * 3 / 2 = 11907 bytes: enough for the short effect at about 8820, far too
    // little for 400 ms of loop at about 70560. The loop stays cached over the budget only while
    // it plays.
    AudioPlayer::setCacheBudget(shortBytes * 3 / 2);
    ASSERT_TRUE(waitForEnd(AudioPlayer::play(file("short.wav"))));
    const std::size_t one = AudioPlayer::getCachedBytes();
    int loop = AudioPlayer::play(file("loop.wav"), true);
    ASSERT_GT(loop, 0);
    EXPECT_GT(AudioPlayer::getCachedBytes(), one);
    EXPECT_EQ(AudioPlayer::getState(loop), State::PLAYING);
    AudioPlayer::stop(loop);
    int again = AudioPlayer::play(file("short.wav"));
    EXPECT_GT(again, 0);
    ASSERT_TRUE(waitForEnd(again));
    EXPECT_EQ(AudioPlayer::getCachedBytes(), one) << "only the latest effect fits";
}

TEST_F(SdlAudioBackendTest, PreloadReadsOnlyTheHeader) {
    // The tag is followed by nothing but zeros, with no audio to decode, so accepting it shows
    // that preload does not try the decoder.
    std::ofstream(dir / "tagged.mp3") << "ID3" << std::string(100, '\0');
    std::ofstream(dir / "riff.wav") << "RIFF\x10\0\0\0AVI ";
    EXPECT_TRUE(AudioPlayer::preload(file("tagged.mp3")));
    EXPECT_TRUE(AudioPlayer::preload(file("silence.mp3")));
    EXPECT_FALSE(AudioPlayer::preload(file("riff.wav")));
    EXPECT_FALSE(AudioPlayer::preload(file("missing.ogg")));
    EXPECT_EQ(AudioPlayer::getCachedBytes(), 0u) << "nothing decoded ahead of a play";
}
