/*
 * Checks the state of one stage without a scene: which differences a step draws from the
 * definition text, how finds are booked and timed, when a step or the stage ends, and where the
 * pictures lie. A test fills the frame cache through framesFor if the draw depends on it, builds
 * the state with make, then calls onSpotIt and onNextStep as play would. The clock is a field the
 * test moves, and a listener gathers the number sent with each completion: 0 for a step, 1 for the
 * stage.
 */
#include "stage/StageInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/EventNames.h"
#include "app/GameConfig.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"
#include "game/ui/GraphicsFixture.h"

namespace {

// A step's candidates as the definition text writes them.
std::string candidates(const std::vector<std::string>& ids) {
    std::string out = "[";
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Every field follows from the index, so a test can tell entries apart: index 3 gets group
        // 3, x 30 and y 60.
        out += std::string(i ? "," : "") + R"({"id":")" + ids[i] + R"(","group":)" +
               std::to_string(i) + R"(,"x":)" + std::to_string(10 * i) + R"(,"y":)" +
               std::to_string(20 * i) + "}";
    }
    return out + "]";
}

std::vector<std::string> ids(const StageInfo& info) {
    std::vector<std::string> out;
    // A found difference leaves items, so this is what remains in the step, in its order.
    for (const StageItem& item : info.items) {
        out.push_back(item.id);
    }
    return out;
}

std::vector<std::string> named(const char* prefix, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(prefix + std::to_string(i));
    }
    return out;
}

class StageInfoTest : public GraphicsTest {
  protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        // A frame left from an earlier test would let a candidate through that should fail for
        // want of one.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        listener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            EVENT_STAGE_COMPLETED, [this](engine::EventCustom* e) {
                // The event carries a pointer to the sender's number, so the value is copied while
                // the dispatch lasts.
                completed.push_back(*static_cast<int*>(e->getUserData()));
            });
    }
    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        GraphicsTest::TearDown();
    }
    // Puts a patch frame of each id into the frame cache.
    void framesFor(const std::string& folder, const std::vector<std::string>& names) {
        // One small texture serves all frames, since only their names matter to the draw.
        engine::Texture2D* texture = cachePicture("patches", 64, 64);
        for (const std::string& id : names) {
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(texture, {0, 0, 8, 8}),
                folder + "/" + id + ".png");
        }
    }
    // A stage state on a clock the test moves.
    engine::RefPtr<StageInfo> make(const std::string& definition, bool landmark = false,
                                   int stage = 7) {
        clock = 1000;
        auto info = StageInfo::create(stage, definition, 1, landmark, 0);
        // Times count from the moment the clock is set: with the clock at 1000 here, a find at
        // 1002 is booked as 2.00.
        info->setClock([this] { return clock; });
        return info;
    }

    std::int64_t clock = 1000;
    std::vector<int> completed;
    engine::EventListenerCustom* listener = nullptr;
};

TEST_F(StageInfoTest, ExactlyFiveCandidatesAreTakenInFileOrderWithoutTheFrameTest) {
    // No frames are cached in this test, so a frame check would leave the step empty.
    auto info = make(R"({"step1_definition":)" + candidates(named("a", 5)) + "}");
    EXPECT_EQ(ids(*info), named("a", 5));
    ASSERT_EQ(info->items.size(), 5u);
    EXPECT_EQ(info->items[3].x, 30);
    EXPECT_EQ(info->items[3].y, 60);
    EXPECT_EQ(info->items[3].group, 3);
    EXPECT_EQ(info->starThresholds, (std::array<int, 3>{17, 21, 25}));
}

TEST_F(StageInfoTest, OtherCountsAreDrawnAtRandomFromCandidatesWithFrames) {
    struct Case {
        const char* name;
        std::vector<std::string> listed;
        std::vector<std::string> withFrames;
        std::size_t drawn;
    };
    // At most five are drawn, fewer if fewer qualify. "frames missing" lists eight but has two
    // frames, and "twin ids" lists six entries under two ids, each of which may be drawn once.
    const std::vector<Case> cases = {
        {"eight", named("b", 8), named("b", 8), 5},
        {"three", named("c", 3), named("c", 3), 3},
        {"frames missing", named("d", 8), {"d1", "d6"}, 2},
        {"twin ids", {"e0", "e0", "e0", "e0", "e1", "e1"}, {"e0", "e1"}, 2},
        {"none", {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Frames pile up over the cases, as the cache is not emptied in between. The different
        // first letters keep one case's frames from serving another.
        framesFor("01", c.withFrames);
        auto info = make(R"({"step1_definition":)" + candidates(c.listed) + "}");
        std::vector<std::string> got = ids(*info);
        EXPECT_EQ(got.size(), c.drawn);
        EXPECT_EQ(std::set<std::string>(got.begin(), got.end()).size(), got.size());
        for (const std::string& id : got) {
            EXPECT_NE(std::find(c.withFrames.begin(), c.withFrames.end(), id), c.withFrames.end());
        }
    }
}

TEST_F(StageInfoTest, DefinitionsThatAreNotObjectsGiveEmptyStepsAndKeepTheThresholds) {
    // The texts fail at different depths: no JSON, an array at the top, a step that is an object,
    // and a step whose entries are mostly not objects.
    for (const char* text : {"", "[1,2]", "not json", R"({"step1_definition":{"id":"x"}})",
                             R"({"step1_definition":[1,"x",null,{},{}]})"}) {
        SCOPED_TRACE(text);
        auto info = make(text);
        EXPECT_EQ(info->starThresholds, (std::array<int, 3>{17, 21, 25}));
        EXPECT_EQ(info->getFindCount(), 0);
    }
    // Five odd candidates still make five (lenient) differences.
    auto odd = make(R"({"step1_definition":[1,"x",null,{},{"x":"3"}]})");
    EXPECT_EQ(odd->getItemLeftCount(), 5);
    // A number written as a string is still read as one.
    EXPECT_EQ(odd->items[4].x, 3);
}

TEST_F(StageInfoTest, FindsAreBookedWithTheirTimesAndEndTheStepThenTheStage) {
    std::string definition = "{";
    for (int s = 1; s <= 5; ++s) {
        // Ids join step and index: "s13" is index 3 of step 1.
        definition += std::string(s > 1 ? "," : "") + "\"step" + std::to_string(s) +
                      "_definition\":" + candidates(named(("s" + std::to_string(s)).c_str(), 5));
    }
    auto info = make(definition + "}");
    clock = 1002;
    info->onSpotIt("s10");
    clock = 1009;
    info->onSpotIt("s13");
    info->onSpotIt("s13");     // found already: nothing booked
    info->onSpotIt("nobody");  // not in the step
    // Times are seconds since the start with two decimals: 1002 - 1000 and 1009 - 1000. The
    // repeated and the unknown id add nothing.
    EXPECT_EQ(info->getFindTimeList(), "2.00,9.00");
    EXPECT_EQ(info->getFindCount(), 2);
    EXPECT_EQ(ids(*info), (std::vector<std::string>{"s11", "s12", "s14"}));
    EXPECT_TRUE(completed.empty());

    // The first round finds only the three left over from above, yet the count still comes to 5.
    for (int s = 1; s <= 5; ++s) {
        // ids returns a copy, so onSpotIt can shrink items while the loop runs.
        for (const std::string& id : ids(*info)) {
            info->onSpotIt(id);
        }
        EXPECT_EQ(info->getFindCount(), 5 * s);
        ASSERT_EQ(completed.size(), static_cast<std::size_t>(s));
        EXPECT_EQ(completed.back(), s == 5 ? 1 : 0);
        if (s < 5) {
            info->onNextStep();
            EXPECT_EQ(info->step, s + 1);
            // Moving on swaps the differences but keeps the count, which runs over the whole
            // stage.
            EXPECT_EQ(info->getFindCount(), 5 * s);
            EXPECT_EQ(ids(*info), named(("s" + std::to_string(s + 1)).c_str(), 5));
        }
    }
    clock = 1042;
    // Play time is in whole seconds without decimals, unlike the find times: 1042 - 1000.
    EXPECT_EQ(info->getPlayTime(), "42");
}

TEST_F(StageInfoTest, FindCountIsTheFindsMadeWhenAStepHasFewerDifferences) {
    framesFor("01", named("f", 3));
    auto info = make(R"({"step1_definition":)" + candidates(named("f", 3)) + "}");
    for (const std::string& id : ids(*info)) {
        info->onSpotIt(id);
    }
    // Three finds clear this step, but the number is 0 because the stage goes on, even though the
    // next step lists nothing.
    EXPECT_EQ(completed, (std::vector<int>{0}));
    info->onNextStep();
    // Step 2 lists nothing: no differences, and no finds counted for it.
    EXPECT_EQ(info->getItemLeftCount(), 0);
    // The count adds up real finds. Reckoning five for each finished step would give 5 here.
    EXPECT_EQ(info->getFindCount(), 3);
}

TEST_F(StageInfoTest, ALandmarkStageEndsWithItsOnlyStepAndNamesItsFramesByStage) {
    // Six candidates bring the frame check into play, so the draw succeeds only if the names are
    // built from the stage, 12 as "0012", and not from the step.
    framesFor("0012", named("g", 6));
    auto info =
        make(R"({"step1_definition":)" + candidates(named("g", 6)) + R"(,"en":"Tower"})", true, 12);
    EXPECT_EQ(info->getItemLeftCount(), 5);
    EXPECT_EQ(info->getFrameName("cup"), "0012/cup.png");
    for (const std::string& id : ids(*info)) {
        info->onSpotIt(id);
    }
    EXPECT_EQ(completed, (std::vector<int>{1}));
}

TEST_F(StageInfoTest, HintIsARemainingDifferenceOrNothing) {
    auto info = make(R"({"step1_definition":)" + candidates(named("h", 5)) + "}");
    std::set<std::string> hinted;
    // If each of the five is equally likely, one stays unseen through 200 draws with a chance of
    // 0.8 to the 200th, about 4e-20, so the full set can be demanded.
    for (int i = 0; i < 200; ++i) {
        hinted.insert(info->getItemHint());
    }
    EXPECT_EQ(hinted, std::set<std::string>({"h0", "h1", "h2", "h3", "h4"}));
    for (const std::string& id : ids(*info)) {
        info->onSpotIt(id);
    }
    EXPECT_EQ(info->getItemHint(), "");
}

TEST_F(StageInfoTest, PicturePathsFollowTheShippedAndDownloadedFolders) {
    auto info = make(R"({})", false, 3);
    // Paths are worked out from these fields at each call, so changing them is enough and nothing
    // has to be loaded.
    info->episode = 1;
    info->step = 4;
    EXPECT_EQ(info->getPicturePath(), "images/stageimg/001/0003/bg_04.jpg");
    EXPECT_EQ(info->getSheetPath(), "images/stageimg/001/0003/spot.plist");
    EXPECT_EQ(info->getFrameName("cup"), "04/cup.png");
    // Episode 1 is read from the shipped images, episode 3 from the writable folder under the
    // resource version.
    info->episode = 3;
    info->stage = 45;
    const std::string pack = engine::FileUtils::getInstance()->getWritablePath() + "episode/" +
                             GameConfig::getResourceVersion() + "/";
    EXPECT_EQ(info->getPicturePath(), pack + "/003/0045/bg_04.jpg");
    // A landmark has one picture, so its file name carries the stage in four digits where other
    // stages have the step in two.
    info->isLandmark = true;
    info->stage = 10;
    EXPECT_EQ(info->getPicturePath(), pack + "/003/landmark/bg_0010.jpg");
    EXPECT_EQ(info->getSheetPath(), pack + "003/landmark/0010.plist");
}

}  // namespace
