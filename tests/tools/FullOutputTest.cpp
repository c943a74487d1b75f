#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>

#include "AssetFiles.h"
#include "StageChecks.h"
#include "assetkit/Generator.h"

namespace fs = std::filesystem;
using namespace assetkit::testing;

namespace {

const fs::path kResources = ASSETKIT_RESOURCE_DIR;
const fs::path kContent = ASSETKIT_CONTENT_DIR;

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
        ASSERT_GE(head.size(), 4u) << p;
        std::string ext = p.extension().string();
        if (ext == ".png") {
            EXPECT_EQ(head.substr(1, 3), "PNG") << p;
        } else if (ext == ".jpg") {
            EXPECT_EQ(static_cast<unsigned char>(head[0]), 0xFF) << p;
            EXPECT_EQ(static_cast<unsigned char>(head[1]), 0xD8) << p;
        } else if (ext == ".mp3") {
            EXPECT_EQ(static_cast<unsigned char>(head[0]), 0xFF) << p;
        } else if (ext == ".ttf") {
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
        def.Parse(stages[key.c_str()].GetString());
        ASSERT_TRUE(def.IsObject()) << s;
        for (int step = 1; step <= 5; ++step) {
            std::string k = "step" + std::to_string(step) + "_definition";
            ASSERT_TRUE(def.HasMember(k.c_str()) && def[k.c_str()].IsArray()) << s;
            rapidjson::SizeType n = def[k.c_str()].Size();
            ASSERT_GE(n, 5u) << s;
            (n == 5 ? five : more)++;
        }
    }
    EXPECT_GT(five, 0);
    EXPECT_GT(more, 0);
    // The first city is checked in depth from the shipped files.
    StepStats stats;
    for (int s = 1; s <= 20; ++s) {
        checkStage(kResources / "images/stageimg", s, false,
                   stages[std::to_string(s).c_str()].GetString(), stats);
    }
    for (int l = 1; l <= 4; ++l) {
        checkStage(kResources / "images/stageimg", l, true,
                   marks[std::to_string(l).c_str()].GetString(), stats);
    }
    EXPECT_EQ(stats.steps, 104);
}
