/*
 * Generates a few stages and landmarks into a temporary folder and checks the files that come out:
 * definitions against sheets and pictures, a content pack after unpacking, and equality between
 * two runs. subset supplies the options the tests start from, and Generator::run has to finish
 * before anything is read back. checkStage does the work for each picture and adds to a StepStats,
 * whose step count the first test verifies.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>

#include "AssetFiles.h"
#include "StageChecks.h"
#include "assetkit/CityCatalog.h"
#include "assetkit/Generator.h"

namespace fs = std::filesystem;
using namespace assetkit::testing;

namespace {

assetkit::GeneratorOptions subset(const TempDir& dir) {
    assetkit::GeneratorOptions o;
    // All three output roots lie inside the test's own folder, so two runs in different folders
    // share no files.
    o.resources = dir.str() + "/resources";
    o.content = dir.str() + "/content";
    o.work = dir.str() + "/work";
    o.interface = o.sounds = o.texts = o.fonts = o.shares = false;
    // Covers two cities: with 20 stages and 4 landmarks to a city, stage 21 gives (21 - 1) / 20 +
    // 1 = 2 and landmark 5 gives (5 - 1) / 4 + 1 = 2.
    o.stages = {1, 2, 21};
    o.landmarks = {1, 5};
    o.jobs = 4;
    return o;
}

// Text that does not parse leaves the document null, which the IsObject checks in the first test
// turn into a failure.
rapidjson::Document readJson(const fs::path& p) {
    rapidjson::Document doc;
    doc.Parse(readFile(p).c_str());
    return doc;
}

}  // namespace

TEST(Stages, DefinitionsMatchTheirSheetsAndPictures) {
    TempDir dir("stages");
    assetkit::Generator::run(subset(dir));
    fs::path res = dir.path() / "resources";
    rapidjson::Document stages = readJson(res / "json/stage.json");
    rapidjson::Document marks = readJson(res / "json/landmark_stage.json");
    ASSERT_TRUE(stages.IsObject());
    ASSERT_TRUE(marks.IsObject());
    // Each definition is a string that itself contains JSON, so it is parsed a second time, by
    // checkStage and again below for the names.
    ASSERT_TRUE(stages.HasMember("1") && stages["1"].IsString());
    ASSERT_TRUE(marks.HasMember("1") && marks["1"].IsString());

    StepStats stats;
    for (int s : {1, 2}) {
        checkStage(res / "images/stageimg", s, false, stages[std::to_string(s).c_str()].GetString(),
                   stats);
    }
    checkStage(res / "images/stageimg", 1, true, marks["1"].GetString(), stats);
    // Two stages of five steps and one landmark of one step: 2 * 5 + 1 = 11. A fatal assertion
    // inside checkStage returns only from that call, so a stage cut short shows up here as well.
    EXPECT_EQ(stats.steps, 11);

    // The landmark definition names the landmark in every language.
    rapidjson::Document def;
    def.Parse(marks["1"].GetString());
    for (const char* lang : assetkit::kLanguages) {
        ASSERT_TRUE(def.HasMember(lang) && def[lang].IsString()) << lang;
        EXPECT_GT(def[lang].GetStringLength(), 0u);
    }
    EXPECT_STREQ(def["en"].GetString(), "Statue of Liberty");
}

TEST(Stages, PacksUnpackSafelyAndHoldWhatTheStageLoaderLooksUp) {
    TempDir dir("packs");
    assetkit::Generator::run(subset(dir));
    fs::path mobile = dir.path() / "content/mobile/0006";
    ASSERT_TRUE(fs::exists(mobile / "version.txt"));
    ASSERT_TRUE(fs::exists(mobile / "002.zip"));
    EXPECT_FALSE(fs::exists(mobile / "001.zip")) << "the first city ships with the game";
    fs::path episode = dir.path() / "device/episode/0006";
    // The target is the folder above 002, because the names in the zip are expected to begin with
    // the city folder.
    unpack(mobile / "002.zip", episode);
    for (const char* f :
         {"002/0021/spot.plist", "002/0021/spot.png", "002/0021/bg_01.jpg", "002/0021/bg_05.jpg",
          "002/landmark/0005.plist", "002/landmark/0005.png", "002/landmark/bg_0005.jpg"}) {
        EXPECT_TRUE(fs::exists(episode / f)) << f;
    }
    // The loader builds "<folder>/" + "/" + "002/0021/bg_01.jpg"; the doubled slash resolves.
    EXPECT_TRUE(fs::exists(episode.string() + "//002/0021/bg_01.jpg"));
    // The definitions come from the resources folder while the sheets and pictures come from the
    // unpacked zip, so the checks below also prove that the two agree.
    rapidjson::Document stages = readJson(dir.path() / "resources/json/stage.json");
    rapidjson::Document marks = readJson(dir.path() / "resources/json/landmark_stage.json");
    StepStats stats;
    checkStage(episode, 21, false, stages["21"].GetString(), stats);
    checkStage(episode, 5, true, marks["5"].GetString(), stats);
}

TEST(Stages, OutputIsTheSameOnEveryRun) {
    TempDir a("det-a"), b("det-b");
    auto oa = subset(a), ob = subset(b);
    // Stage 3 and landmark 2 both belong to the first city, which is why every path compared below
    // lies under 001 or in the shared JSON.
    oa.stages = ob.stages = {3};
    oa.landmarks = ob.landmarks = {2};
    // The other run keeps 4 jobs, so output that depends on the number of jobs or the order they
    // finish in would differ here.
    ob.jobs = 1;
    assetkit::Generator::run(oa);
    assetkit::Generator::run(ob);
    for (const char* f :
         {"resources/images/stageimg/001/0003/spot.png",
          "resources/images/stageimg/001/0003/spot.plist",
          "resources/images/stageimg/001/0003/bg_02.jpg",
          "resources/images/stageimg/001/landmark/0002.png", "resources/json/stage.json"}) {
        EXPECT_EQ(readFile(a.path() / f), readFile(b.path() / f)) << f;
    }
}
