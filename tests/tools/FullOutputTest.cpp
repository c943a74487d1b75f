/*
 * Checks an asset set already built into two folders that are fixed at compile time, and generates
 * nothing itself. Each test first asks built() and skips when the set is absent. The checks go
 * from the outside in: planned files and their leading bytes, then the stage tables and the
 * pictures they describe, with one StepStats gathering results across all cities for a final
 * pairwise comparison. The last test bounds the size of the city packs.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <memory>

#include "AssetFiles.h"
#include "StageChecks.h"
#include "assetkit/Generator.h"

namespace fs = std::filesystem;
using namespace assetkit::testing;

namespace {

const fs::path kResources = ASSETKIT_RESOURCE_DIR;
const fs::path kContent = ASSETKIT_CONTENT_DIR;

// Pictures whose hashes differ in fewer of their 512 bits than this look alike at a glance:
// pictures laid out from a few fixed templates come within about 50 bits of each other,
// pictures laid out freely stay above 70.
constexpr int kNearDuplicate = 60;

// One file stands for the whole set, so a partly built set that already has its stage table is
// tested and fails instead of being skipped.
bool built() {
    return fs::exists(kResources / "json/stage.json");
}

}  // namespace

TEST(FullOutput, EveryPlannedFileExistsAndLooksLikeItsKind) {
    if (!built()) {
        GTEST_SKIP() << "the asset set has not been built";
    }
    int files = 0;
    for (const auto& [root, path] : assetkit::Generator::plannedPaths(ASSETKIT_RESOURCE_VERSION)) {
        fs::path p = (root == assetkit::Root::Resources ? kResources : kContent) / path;
        ASSERT_TRUE(fs::exists(p)) << p;
        std::string head = readFile(p).substr(0, 8);
        // Four bytes are the least that the signature checks below index or cut, so shorter files
        // must stop here.
        ASSERT_GE(head.size(), 4u) << p;
        std::string ext = p.extension().string();
        if (ext == ".png") {
            // A PNG file starts with the byte 0x89, so its letters begin at offset 1.
            EXPECT_EQ(head.substr(1, 3), "PNG") << p;
        } else if (ext == ".jpg") {
            // The casts matter because char may be signed, and 0xFF would then compare as -1.
            EXPECT_EQ(static_cast<unsigned char>(head[0]), 0xFF) << p;
            EXPECT_EQ(static_cast<unsigned char>(head[1]), 0xD8) << p;
        } else if (ext == ".mp3") {
            EXPECT_EQ(static_cast<unsigned char>(head[0]), 0xFF) << p;
        } else if (ext == ".ttf") {
            // The explicit length is needed because the signature starts with a zero byte, at
            // which a plain literal would end.
            EXPECT_TRUE(head.substr(0, 4) == std::string("\0\1\0\0", 4) ||
                        head.substr(0, 4) == "true" || head.substr(0, 4) == "OTTO")
                << p;
        } else if (ext == ".zip") {
            EXPECT_EQ(head.substr(0, 2), "PK") << p;
        }
        ++files;
    }
    EXPECT_GT(files, 3000);
}

TEST(FullOutput, StageTablesAreCompleteAndUseBothDrawingPaths) {
    if (!built()) {
        GTEST_SKIP() << "the asset set has not been built";
    }
    rapidjson::Document stages, marks;
    stages.Parse(readFile(kResources / "json/stage.json").c_str());
    marks.Parse(readFile(kResources / "json/landmark_stage.json").c_str());
    ASSERT_TRUE(stages.IsObject());
    ASSERT_TRUE(marks.IsObject());
    EXPECT_EQ(stages.MemberCount(), 480u);
    EXPECT_EQ(marks.MemberCount(), 96u);
    int five = 0, more = 0;
    for (int s = 1; s <= 480; ++s) {
        std::string key = std::to_string(s);
        ASSERT_TRUE(stages.HasMember(key.c_str()) && stages[key.c_str()].IsString()) << s;
        rapidjson::Document def;
        // Each table value is a string that itself holds JSON, so it takes a second parse to reach
        // the step arrays.
        def.Parse(stages[key.c_str()].GetString());
        ASSERT_TRUE(def.IsObject()) << s;
        for (int step = 1; step <= 5; ++step) {
            std::string k = "step" + std::to_string(step) + "_definition";
            ASSERT_TRUE(def.HasMember(k.c_str()) && def[k.c_str()].IsArray()) << s;
            rapidjson::SizeType n = def[k.c_str()].Size();
            // No step may have fewer than five entries. Steps with exactly five are tallied apart
            // from larger ones, and both tallies must end above zero.
            ASSERT_GE(n, 5u) << s;
            (n == 5 ? five : more)++;
        }
    }
    EXPECT_GT(five, 0);
    EXPECT_GT(more, 0);
    // Every stage of every city is checked in depth: the first city from the shipped files,
    // the others from their packs as a device unpacks them.
    StepStats stats;
    for (int city = 1; city <= 24; ++city) {
        SCOPED_TRACE("city " + std::to_string(city));
        // Declared outside the if so that the unpacked folder lasts through both loops of this
        // city and is deleted before the next one.
        std::unique_ptr<TempDir> unpacked;
        fs::path folder = kResources / "images/stageimg";
        if (city > 1) {
            char ep[8];
            std::snprintf(ep, sizeof ep, "%03d", city);
            unpacked = std::make_unique<TempDir>(std::string("city-") + ep);
            unpack(kContent / "mobile" / ASSETKIT_RESOURCE_VERSION / (std::string(ep) + ".zip"),
                   unpacked->path());
            folder = unpacked->path();
        }
        // Twenty stages belong to a city, numbered without gaps: city 3 covers 41 to 60.
        for (int s = 20 * city - 19; s <= 20 * city; ++s) {
            checkStage(folder, s, false, stages[std::to_string(s).c_str()].GetString(), stats);
        }
        // Four landmarks belong to a city, so city 3 covers 9 to 12.
        for (int l = 4 * city - 3; l <= 4 * city; ++l) {
            checkStage(folder, l, true, marks[std::to_string(l).c_str()].GetString(), stats);
        }
    }
    // 480 stages of five steps make 2400, and the 96 landmarks account for the rest at one step
    // each.
    EXPECT_EQ(stats.steps, 2496);

    // No two pictures of the whole game are near-duplicates.
    ASSERT_EQ(stats.hashes.size(), 2496u);
    // Starts at the full hash length, the largest distance possible, so the first pair that
    // differs less replaces it. The loops visit each unordered pair once, 2496 * 2495 / 2 =
    // 3,113,760 comparisons.
    int worst = 512;
    std::string pair;
    for (size_t i = 0; i < stats.hashes.size(); ++i) {
        for (size_t j = i + 1; j < stats.hashes.size(); ++j) {
            int d = hashDistance(stats.hashes[i], stats.hashes[j]);
            if (d < worst) {
                worst = d;
                pair = stats.where[i] + " and " + stats.where[j];
            }
        }
    }
    EXPECT_GE(worst, kNearDuplicate) << pair;
    std::printf("closest pictures differ in %d of 512 hash bits\n", worst);
}

TEST(FullOutput, EveryCityPackStaysSmallEnoughToDownload) {
    if (!built()) {
        GTEST_SKIP() << "the asset set has not been built";
    }
    // Starts at 2 because the first city's pictures are read straight from the resource folder,
    // not from a pack.
    for (int city = 2; city <= 24; ++city) {
        char ep[8];
        std::snprintf(ep, sizeof ep, "%03d.zip", city);
        fs::path pack = kContent / "mobile" / ASSETKIT_RESOURCE_VERSION / ep;
        ASSERT_TRUE(fs::exists(pack)) << pack;
        // The limit is 5,000,000 bytes of the zip as stored, which is less than 5 MiB.
        EXPECT_LE(fs::file_size(pack), 5u * 1000 * 1000) << pack;
    }
}
