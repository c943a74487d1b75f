/*
 * Checks synthesised sounds at three levels: the raw samples, the MP3 bytes written from them, and
 * the PCM that SDL_mixer decodes from those files. The tune test lets a generator plan write the
 * files, then compares the decoded left channel with samples synthesised afresh under the same
 * name. That comparison counts on SoundSynth::effect giving the same samples each time for a given
 * name. The mixer has to be open before a file is loaded, because loading converts to the format
 * the device was opened with.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "AssetFiles.h"
#include "assetkit/Generator.h"
#include "assetkit/SoundSynth.h"

using assetkit::SoundSynth;

TEST(Sounds, EffectsAreAudibleAndShortAndTunesLoopLonger) {
    struct Case {
        const char* name;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {{"button_click", 0.05, 0.5}, {"find_place", 0.2, 1.0},
                          {"find_wrong", 0.2, 1.0},    {"stage_clear", 0.8, 3.0},
                          {"plane_fly", 1.0, 3.0},     {"game_bgm", 45, 90},
                          {"stage_bgm", 45, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundSynth s = SoundSynth::effect(c.name);
        // One sample counts as one moment in time, so the synthesiser's output is taken as mono
        // here.
        double seconds = static_cast<double>(s.samples().size()) / SoundSynth::kRate;
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
        double energy = 0;
        for (float v : s.samples()) {
            energy += v * v;
        }
        // This is the root mean square, so silence inside a sound pulls it down: half at a steady
        // 0.02 and half silent gives about 0.014 and fails. An empty sound gives 0/0, a NaN, which
        // fails the comparison too.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(s.samples().size())), 0.02);
    }
}

TEST(Sounds, Mp3FilesStartWithAFrameHeaderAndAreDeterministic) {
    assetkit::testing::TempDir dir("sound");
    auto a = dir.path() / "a.mp3";
    auto b = dir.path() / "b.mp3";
    SoundSynth::effect("find_place").writeMp3(a.string());
    SoundSynth::effect("find_place").writeMp3(b.string());
    std::string bytes = assetkit::testing::readFile(a);
    // Fatal, because the next lines index the first two bytes.
    ASSERT_GT(bytes.size(), 1000u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    // An MPEG frame opens with eleven set bits: all of the first byte and the top three of the
    // second. The mask ignores the version and layer bits below them, so 0xFB passes as 0xE0. A
    // file that began with a tag instead of a frame would fail.
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]) & 0xE0, 0xE0);
    EXPECT_EQ(bytes, assetkit::testing::readFile(b));
}

namespace {

// The audio device the game opens, so files decode as they do when played.
class GameMixer {
  public:
    GameMixer() {
        // The chain stops at the first step that fails, so the error text the test prints belongs
        // to that step.
        ok_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_Init(MIX_INIT_MP3) != 0 &&
              Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }
    // Shuts down in the reverse of the opening order, since the mixer runs on top of the audio
    // subsystem. It also runs when a fatal assertion leaves the test early.
    ~GameMixer() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool ok() const { return ok_; }

  private:
    bool ok_ = false;
};

// The left channel of a decoded chunk, scaled to -1..1.
std::vector<float> left(const Mix_Chunk* c) {
    const auto* pcm = reinterpret_cast<const int16_t*>(c->abuf);
    // The length is in bytes and a frame is two 16-bit channels, so 400 bytes give 100 samples.
    // This holds only for the 16-bit stereo format that GameMixer opens.
    std::vector<float> out(c->alen / 4);
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<float>(pcm[2 * i]) / 32768.0f;
    }
    return out;
}

// Mean absolute difference of two windows of n samples. Nothing is bounds-checked: the caller
// keeps both windows inside their vectors and n above zero.
double meanDistance(const std::vector<float>& a, size_t atA, const std::vector<float>& b,
                    size_t atB, size_t n) {
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        sum += std::abs(a[atA + i] - b[atB + i]);
    }
    return sum / static_cast<double>(n);
}

}  // namespace

TEST(Sounds, TunesDecodeAsTheGamePlaysThemAndLoopWithoutASeam) {
    GameMixer mixer;
    ASSERT_TRUE(mixer.ok()) << Mix_GetError();
    assetkit::testing::TempDir dir("tunes");
    assetkit::GeneratorOptions only;
    // Narrows the plan to less work; whatever else remains in it is passed over by path below, and
    // make is not called for it.
    only.interface = only.texts = only.fonts = only.shares = false;
    int tunes = 0;
    assetkit::AssetList plan = assetkit::Generator::plan(only);
    for (const auto& item : plan.items()) {
        if (item.path != "sound/game/game_bgm.mp3" && item.path != "sound/stage/stage_bgm.mp3") {
            continue;
        }
        SCOPED_TRACE(item.path);
        ++tunes;
        std::filesystem::path file = dir.path() / std::filesystem::path(item.path).filename();
        item.make(file.string());
        // The stem links file and synthesiser: game_bgm.mp3 gives game_bgm, which is also the
        // effect's name.
        std::string name = file.stem().string();
        SoundSynth synth = SoundSynth::effect(name);
        const std::vector<float>& made = synth.samples();

        // Mix_LoadWAV decodes the whole file into memory, so the samples can be copied out and the
        // chunk freed before any check that might leave the test.
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        std::vector<float> played = left(chunk);
        Mix_FreeChunk(chunk);
        EXPECT_GE(static_cast<double>(played.size()) / 44100, 45.0);
        // The encoder's delay and padding are gone: the decoded loop is the composed one,
        // sample for sample, at both ends.
        ASSERT_NEAR(static_cast<double>(played.size()), static_cast<double>(made.size()), 2.0);
        // A tenth of a second at 44100 samples a second.
        const size_t n = 4410;
        // The lengths may differ by up to two samples. Measuring from the shorter one keeps both
        // end windows in bounds and at the same index: with 100000 and 100001 samples, both start
        // at 95590.
        size_t end = std::min(played.size(), made.size());
        EXPECT_LT(meanDistance(played, 0, made, 0, n), 0.02);
        EXPECT_LT(meanDistance(played, end - n, made, end - n, n), 0.02);
        // Across the seam the music goes on: no silence, and no jump larger than the tune
        // makes anywhere else.
        double loud = 0, jump = 0;
        // Adds 2n magnitudes, n from the start and n from the end, hence the division by 2n below.
        for (size_t i = 0; i < n; ++i) {
            loud += std::abs(played[i]) + std::abs(played[played.size() - 1 - i]);
        }
        for (size_t i = 1; i < played.size(); ++i) {
            jump = std::max(jump, static_cast<double>(std::abs(played[i] - played[i - 1])));
        }
        EXPECT_GT(loud / (2 * n), 0.02);
        // Looping plays the last sample and then the first, so that step is held to the largest
        // step found inside the tune.
        EXPECT_LE(std::abs(played.front() - played.back()), jump);
    }
    // Without this count, a renamed path would match nothing in the filter and the test would pass
    // having checked no tune.
    EXPECT_EQ(tunes, 2);
}

TEST(Sounds, TunesNeverComeBackToTheirOpeningBeforeTheyLoop) {
    for (const char* name : {"game_bgm", "stage_bgm"}) {
        SCOPED_TRACE(name);
        SoundSynth synth = SoundSynth::effect(name);
        const std::vector<float>& s = synth.samples();
        // Two-second windows from the first and later sections differ: the tune is more than
        // one short phrase played over and over.
        const size_t w = 2 * SoundSynth::kRate;
        // Guarantees that the loop below has windows to compare: more than 45 seconds gives at
        // least 21 of them after the opening one.
        ASSERT_GT(s.size(), 45u * SoundSynth::kRate);
        int same = 0, windows = 0;
        for (size_t at = w; at + w < s.size(); at += w) {
            ++windows;
            double d = 0;
            for (size_t i = 0; i < w; ++i) {
                d += std::abs(s[at + i] - s[i]);
            }
            // Adds one when the mean difference from the opening is under 0.01. Windows start at
            // 2, 4, 6 seconds and so on, so a repeat is noticed when it lines up with one of those
            // starts.
            same += d / static_cast<double>(w) < 0.01;
        }
        EXPECT_EQ(same, 0) << "of " << windows << " windows";
    }
}
