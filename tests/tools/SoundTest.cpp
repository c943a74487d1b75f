#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "AssetFiles.h"
#include "assetkit/SoundSynth.h"

using assetkit::SoundSynth;

TEST(Sounds, EffectsAreAudibleAndShortAndTunesLoopLonger) {
    struct Case {
        const char* name;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {{"button_click", 0.05, 0.5}, {"find_place", 0.2, 1.0},
                          {"find_wrong", 0.2, 1.0},    {"stage_clear", 0.8, 3.0},
                          {"plane_fly", 1.0, 3.0},     {"game_bgm", 10, 40},
                          {"stage_bgm", 10, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundSynth s = SoundSynth::effect(c.name);
        double seconds = static_cast<double>(s.samples().size()) / SoundSynth::kRate;
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
        double energy = 0;
        for (float v : s.samples()) {
            energy += v * v;
        }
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
    ASSERT_GT(bytes.size(), 1000u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]) & 0xE0, 0xE0);
    EXPECT_EQ(bytes, assetkit::testing::readFile(b));
}
