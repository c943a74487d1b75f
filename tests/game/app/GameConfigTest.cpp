/*
 * Pins down the tables and arithmetic that the game's configuration offers: map markers, star
 * borders, episode numbers, screen scales, stage definitions, daily rewards and the resource
 * version. Most tests run a list of cases through one function, with the borders and out-of-range
 * inputs next to the ordinary values. The stage tables are fed as text first and then through
 * files in a temporary directory. The config singleton lives on between tests, so the fixture
 * empties its tables and version afterwards and drops the user profile, which the next-episode
 * check reads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameConfig.h"
#include "data/UserInfo.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "game/data/TempStore.h"

namespace {

class GameConfigTest : public ::testing::Test {
  protected:
    void TearDown() override {
        GameConfig::m_ResourceVersion.clear();
        // The config instance is not destroyed, so its tables are emptied by loading empty text,
        // which leaves zero entries in both.
        GameConfig::getInstance()->loadStageTables("", "");
        UserInfo::destroyInstance();
        engine::Director::reset();
    }
    // Feeds a profile given as JSON text into the user singleton. The text is not checked for
    // parse errors, so a typo in a case shows up only as a failing expectation.
    static void setProfile(const char* json) {
        rapidjson::Document doc;
        doc.Parse(json);
        UserInfo::getInstance()->setUserinfoAll(doc);
    }
};

TEST_F(GameConfigTest, MarkerLookupWrapsEveryTwentyStages) {
    struct Case {
        int n, x, y, z, stage;
    };
    // The stage wraps into 1 to 20, with a remainder of 0 standing for 20: 21 gives 1, while 20,
    // 40 and 0 give 20. A negative number finds no marker and yields a position of zeros.
    for (Case c : {Case{20, 62, -170, 15, 20}, Case{40, 62, -170, 15, 20},
                   Case{0, 62, -170, 15, 20}, Case{21, -61, -170, 15, 1}, Case{1, -61, -170, 15, 1},
                   Case{15, 261, 58, 9, 15}, Case{-3, 0, 0, 0, 0}}) {
        StagePosition p = GameConfig::getInstance()->getStagePosition(c.n);
        EXPECT_EQ(p.x, c.x) << c.n;
        EXPECT_EQ(p.y, c.y) << c.n;
        EXPECT_EQ(p.zOrder, c.z) << c.n;
        EXPECT_EQ(p.stage, c.stage) << c.n;
    }
}

TEST_F(GameConfigTest, MarkerLoopHoldsTwentyStagesAndFourLandmarksInOrder) {
    const auto& markers = GameConfig::getInstance()->getStagePositions();
    ASSERT_EQ(markers.size(), 24u);
    // One landmark marker, numbered from 101, follows each block of five stages, which makes 20 +
    // 4 = 24 entries.
    const int order[] = {1,  2,  3,  4,  5,  101, 6,  7,  8,  9,  10, 102,
                         11, 12, 13, 14, 15, 103, 16, 17, 18, 19, 20, 104};
    for (std::size_t i = 0; i < markers.size(); ++i) {
        EXPECT_EQ(markers[i].stage, order[i]) << i;
    }
    // Stages 6..10 climb the left side in even steps.
    for (int i = 0; i <= 4; ++i) {
        // Stage 6 starts at (-262, 58) with z-order 9 and stage 10 ends at (-62, 194) with z-order
        // 5, so markers higher up are drawn behind lower ones.
        StagePosition p = GameConfig::getInstance()->getStagePosition(6 + i);
        EXPECT_EQ(p.x, 50 * i - 262);
        EXPECT_EQ(p.y, 34 * i + 58);
        EXPECT_EQ(p.zOrder, 9 - i);
    }
    EXPECT_EQ(markers.back().x, -2);
    EXPECT_EQ(markers.back().y, -211);
    EXPECT_EQ(markers.back().zOrder, 16);
    // Rebuilding does not duplicate the loop.
    GameConfig::getInstance()->setEpisodeStage();
    EXPECT_EQ(GameConfig::getInstance()->getStagePositions().size(), 24u);
}

TEST_F(GameConfigTest, StarBorders) {
    struct Case {
        int finds, stars;
    };
    // The borders are tested from both sides: 16 finds earn nothing, 17 one star, 21 two and 25
    // three. More finds than that stay at three, and a negative count earns none.
    for (Case c : {Case{0, 0}, Case{16, 0}, Case{17, 1}, Case{20, 1}, Case{21, 2}, Case{24, 2},
                   Case{25, 3}, Case{40, 3}, Case{-1, 0}}) {
        EXPECT_EQ(GameConfig::getStarCount(c.finds), c.stars) << c.finds;
    }
}

TEST_F(GameConfigTest, EpisodeArithmetic) {
    struct Case {
        int stage;
        bool landmark;
        int episode;
    };
    // An episode spans 20 stages or 4 landmarks, so stage 21 and landmark 5 both open episode 2.
    // Numbers past the 24th episode (stage 481, landmark 97) and zero fall back to episode 1.
    for (Case c : {Case{1, false, 1}, Case{20, false, 1}, Case{21, false, 2}, Case{480, false, 24},
                   Case{481, false, 1}, Case{0, false, 1}, Case{4, true, 1}, Case{5, true, 2},
                   Case{96, true, 24}, Case{97, true, 1}, Case{0, true, 1}}) {
        EXPECT_EQ(GameConfig::getStageToEpisode(c.stage, c.landmark), c.episode)
            << c.stage << (c.landmark ? " landmark" : "");
    }
    for (auto [n, episode] : {std::pair{1, 1}, {4, 1}, {5, 2}, {96, 24}, {97, 1}, {0, 1}}) {
        EXPECT_EQ(GameConfig::getLandmarkStageToEpisode(n), episode) << n;
    }
    // The last stage is the episode times 20, for example 12 * 20 = 240. From episode 24 on the
    // result is 0, meaning there is no following episode to unlock.
    for (auto [episode, last] : {std::pair{1, 20}, {12, 240}, {23, 460}, {24, 0}, {25, 0}}) {
        EXPECT_EQ(GameConfig::getLastStage(episode), last) << episode;
    }
}

TEST_F(GameConfigTest, ContentSizeGivesBothScales) {
    auto* config = GameConfig::getInstance();
    config->setContentSize(1137, 640);
    EXPECT_TRUE(config->isLandscape());
    // In landscape the width is divided by a different reference for each scale, 1080 and 960. In
    // portrait both scales divide the height by 640, so they are equal.
    EXPECT_FLOAT_EQ(config->getCoverScale(), 1137.f / 1080.f);
    EXPECT_FLOAT_EQ(config->getBackgroundScale(), 1137.f / 960.f);
    config->setContentSize(640, 1386);
    EXPECT_FALSE(config->isLandscape());
    EXPECT_FLOAT_EQ(config->getCoverScale(), 1386.f / 640.f);
    EXPECT_FLOAT_EQ(config->getBackgroundScale(), 1386.f / 640.f);
    config->setContentSize(640, 640);
    // A square counts as portrait, because landscape needs the width to be strictly larger.
    EXPECT_FALSE(config->isLandscape());
    EXPECT_FLOAT_EQ(config->getCoverScale(), 1.f);
    EXPECT_EQ(config->getWidth(), 640);
    EXPECT_EQ(config->getHeight(), 640);
}

TEST_F(GameConfigTest, StageTableHasOneEntryPerMemberPlusTheEmptyFirst) {
    std::string json = "{";
    for (int i = 1; i <= 480; ++i) {
        json += (i > 1 ? "," : "") + std::string("\"") + std::to_string(i) + "\":\"def" +
                std::to_string(i) + "\"";
    }
    json += "}";
    auto* config = GameConfig::getInstance();
    config->loadStageTables(json, R"({"1":"lm1","96":"lm96","97":"lm97"})");
    // Entry 0 is an empty filler so that the index equals the stage number: 480 members make 481
    // entries, and reading index 481 gives an empty string instead of going out of bounds.
    ASSERT_EQ(config->getStageInfoCount(), 481u);
    EXPECT_EQ(config->getStageInfo(0), "");
    EXPECT_EQ(config->getStageInfo(1), "def1");
    EXPECT_EQ(config->getStageInfo(480), "def480");
    EXPECT_EQ(config->getStageInfo(481), "");
    // The landmark table has a fixed size of 97, indexes 0 to 96, whatever the text holds. Member
    // "97" therefore has no slot and is dropped, and the gap at 2 reads as empty.
    ASSERT_EQ(config->getLandMarkInfoCount(), 97u);
    EXPECT_EQ(config->getLandMarkInfo(1), "lm1");
    EXPECT_EQ(config->getLandMarkInfo(96), "lm96");
    EXPECT_EQ(config->getLandMarkInfo(2), "");
    EXPECT_EQ(config->getLandMarkInfo(97), "");
}

TEST_F(GameConfigTest, StageTableShapes) {
    struct Case {
        const char* stageText;
        std::size_t stageEntries;
        const char* landmarkText;
        std::size_t landmarkEntries;
        int filled;  // the one entry holding a definition, -1 for none
    };
    // The stage table's size follows the text: three members give 3 + 1 = 4 entries, even though
    // only "1" is usable, and an array of two gives 3. Text that does not parse, or parses to a
    // plain value such as 17, gives 2401 empty entries. The landmark table has 97 entries unless
    // its text is empty, when it has none.
    for (Case c :
         {Case{"", 0, "", 0, -1},
          // members that are missing or not strings stay empty
          Case{R"({"1":"a","3":7,"x":"b"})", 4, "{}", 97, 1}, Case{R"(["a","b"])", 3, "[]", 97, -1},
          Case{"not json", 2401, "{broken", 97, -1}, Case{"17", 2401, "\"text\"", 97, -1}}) {
        auto* config = GameConfig::getInstance();
        config->loadStageTables(c.stageText, c.landmarkText);
        EXPECT_EQ(config->getStageInfoCount(), c.stageEntries) << c.stageText;
        EXPECT_EQ(config->getLandMarkInfoCount(), c.landmarkEntries) << c.landmarkText;
        for (int i = 0; i < static_cast<int>(config->getStageInfoCount()); ++i) {
            // An entry must be empty exactly when it is not the filled one; with -1 that means the
            // whole table. The assertion stops at the first mismatch, so a wrong table does not
            // print thousands of failures.
            ASSERT_EQ(config->getStageInfo(i).empty(), i != c.filled) << c.stageText << " " << i;
        }
    }
}

TEST_F(GameConfigTest, TablesLoadFromTheResourceFiles) {
    namespace fs = std::filesystem;
    fs::path root = uniqueTempDir("game_config_test");
    fs::remove_all(root);
    fs::create_directories(root / "json");
    // Each definition is JSON stored inside a JSON string, so the loader must return the unescaped
    // inner text, {"a":1} for stage 1.
    std::ofstream(root / "json" / "stage.json") << R"({"1":"{\"a\":1}","2":"{\"b\":2}"})";
    std::ofstream(root / "json" / "landmark_stage.json") << R"({"5":"lm5"})";
    auto* files = engine::FileUtils::getInstance();
    files->setSearchPaths({root.string() + "/"});

    auto* config = GameConfig::getInstance();
    config->setStageJson();
    EXPECT_EQ(config->getStageInfoCount(), 3u);
    EXPECT_EQ(config->getStageInfo(1), R"({"a":1})");
    EXPECT_EQ(config->getStageInfo(2), R"({"b":2})");
    EXPECT_EQ(config->getLandMarkInfoCount(), 97u);
    EXPECT_EQ(config->getLandMarkInfo(5), "lm5");

    // Missing files leave both tables empty.
    fs::remove_all(root / "json");
    config->setStageJson();
    EXPECT_EQ(config->getStageInfoCount(), 0u);
    EXPECT_EQ(config->getLandMarkInfoCount(), 0u);
    // The file singleton is not reset by the fixture, so the search path is cleared here before
    // its directory disappears.
    files->setSearchPaths({});
    fs::remove_all(root);
}

TEST_F(GameConfigTest, NextEpisodeOpensWhenItsLastStageHasAStar) {
    struct Case {
        const char* profile;
        bool enabled;
    };
    // The deciding stage is the last one of the highest open episode: with episode 2 open it is 2
    // * 20 = 40, and stars on 39 do not help. Episode 24 has no successor, so it stays false. A
    // profile without an episode list counts as episode 1, which makes stage 20 decide.
    for (Case c :
         {Case{R"({"episodes":[{"episode":1},{"episode":2}],
                             "stages":[{"stage":40,"star":1}]})",
               true},
          Case{R"({"episodes":[{"episode":2}],"stages":[{"stage":40,"star":0}]})", false},
          Case{R"({"episodes":[{"episode":2}],"stages":[{"stage":39,"star":3}]})", false},
          Case{R"({"episodes":[{"episode":24}],"stages":[{"stage":480,"star":3}]})", false},
          Case{R"({"stages":[{"stage":20,"star":2}]})", true}}) {
        // A fresh profile for each case keeps stars and episodes of the previous one from leaking
        // in.
        UserInfo::destroyInstance();
        setProfile(c.profile);
        EXPECT_EQ(GameConfig::getInstance()->isEnabledNextEpisode(), c.enabled) << c.profile;
    }
}

TEST_F(GameConfigTest, DailyRewardsByDay) {
    struct Case {
        int day, kind, amount;
    };
    // The table covers days 1 to 7. Days outside it, here 8 and 0, pay the same as day 1.
    for (Case c : {Case{1, 4, 5}, Case{2, 4, 10}, Case{3, 4, 15}, Case{4, 5, 1}, Case{5, 4, 25},
                   Case{6, 4, 35}, Case{7, 5, 2}, Case{8, 4, 5}, Case{0, 4, 5}}) {
        auto item = GameConfig::getDailyItem(c.day);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->kind, c.kind) << c.day;
        EXPECT_EQ(item->amount, c.amount) << c.day;
    }
}

TEST_F(GameConfigTest, ResourceVersionNeedsFourCharacters) {
    // Length is the only thing that decides here: two or five characters fall back to "0006",
    // while four are used as they are.
    for (auto [stored, used] : {std::pair{"", "0006"},
                                {"12", "0006"},
                                {"00070", "0006"},
                                {"0007", "0007"},
                                {"0012", "0012"}}) {
        GameConfig::m_ResourceVersion = stored;
        EXPECT_EQ(GameConfig::getResourceVersion(), used) << stored;
    }
}

}  // namespace
