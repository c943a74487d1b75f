// The map's markers, the pointer's walk and the airport, built from the profile and the
// episode scene's statics.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/EventNames.h"
#include "app/GameConfig.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "episode/EpisodeMain.h"
#include "episode/EpisodeMap.h"
#include "episode/StageBlock.h"
#include "episode/StageLandMark.h"
#include "episode/StagePointer.h"
#include "game/episode/EpisodeFixture.h"
#include "ui/SpriteAnimation.h"

namespace {

// Builds the episode map from a player's progress and the static fields of EpisodeMain, then reads
// the result back through child tags, positions and the events the map sends. The fixture
// registers listeners that count finished pointer walks and record the numbers carried by stage
// and landmark clicks. Progress and statics have to be set before showMap, because the markers and
// the path are fixed there; after that, wait lets the animations run and tapAt sends touches. The
// lookup helpers search the map shown last, while the counters run on when one test shows several
// maps.
class EpisodeMapTest : public EpisodeTest {
  protected:
    void SetUp() override {
        EpisodeTest::SetUp();
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        moved = engine::EventListenerCustom::create(EVENT_STAGE_MOVE_COMPLETED,
                                                    [this](engine::EventCustom*) { ++moves; });
        // Click events carry a pointer to an int. The number is copied while the handler runs, so
        // nothing depends on how long the sender keeps it.
        clicked = engine::EventListenerCustom::create(EVENT_STAGE_CLICK, [this](auto* e) {
            stageClicks.push_back(*static_cast<int*>(e->getUserData()));
        });
        landmarkClicked = engine::EventListenerCustom::create(
            EVENT_LANDMARK_STAGE_CLICK,
            [this](auto* e) { landmarkClicks.push_back(*static_cast<int*>(e->getUserData())); });
        dispatcher->addEventListenerWithFixedPriority(moved, 1);
        dispatcher->addEventListenerWithFixedPriority(clicked, 1);
        dispatcher->addEventListenerWithFixedPriority(landmarkClicked, 1);
    }
    void TearDown() override {
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        // The handlers capture this fixture, so they have to leave the dispatcher before the
        // fixture is destroyed. The base class is torn down after that, the reverse of SetUp.
        dispatcher->removeEventListener(moved);
        dispatcher->removeEventListener(clicked);
        dispatcher->removeEventListener(landmarkClicked);
        EpisodeTest::TearDown();
    }
    // Adds a new map to the scene and makes it the one the helpers search. An earlier map is not
    // taken out here; a test that wants it gone calls removeFromParent first.
    EpisodeMap* showMap() {
        auto built = EpisodeMap::create();
        EXPECT_NE(built, nullptr);
        scene->addChild(built);
        map = built;
        return built.get();
    }
    // Blocks are tagged with their place in the city, counted from 1, so stage 46 of the third
    // city is block(6). Gives null when the tag is absent or belongs to another type of node.
    StageBlock* block(int stageInCity) const {
        return dynamic_cast<StageBlock*>(map->getMapLayer()->getChildByTag(stageInCity));
    }
    // Landmark n of any city, by its place in the city.
    StageLandMark* landmark(int n) const {
        // Each city has four landmarks, tagged 1 to 4 above LANDMARK_TAG: landmark 9 gives 8 % 4 +
        // 1 = 1 and landmark 12 gives 11 % 4 + 1 = 4.
        return dynamic_cast<StageLandMark*>(
            map->getMapLayer()->getChildByTag(EpisodeMap::LANDMARK_TAG + (n - 1) % 4 + 1));
    }
    // A missing marker yields (-1, -1), so it shows up as a wrong position in the comparison and
    // not as a crash.
    engine::Vec2 at(engine::Node* node) const {
        return node ? node->getPosition() : engine::Vec2{-1.f, -1.f};
    }

    engine::RefPtr<engine::EventListenerCustom> moved, clicked, landmarkClicked;
    int moves = 0;
    std::vector<int> stageClicks;
    std::vector<int> landmarkClicks;
    engine::RefPtr<EpisodeMap> map;
};

TEST_F(EpisodeMapTest, ThePointerWalksFromTheImprovedStageThroughItsLandmarkToTheNextOpenStage) {
    struct Case {
        int stage;
        int improved;
        std::vector<int> path;  // stages of the city; 100 + n for its landmark n
    };
    // Improving the newest stage starts the walk there: 7 leads to 8, and 10 passes landmark 2 on
    // the way to 11. Stage 20 ends the city, so its path is a single point. With no improved
    // stage, or an older one such as 2 when the player has reached 5, the path holds just the next
    // open stage.
    const Case cases[] = {
        {7, 7, {7, 8}}, {10, 10, {10, 102, 11}}, {20, 20, {20}}, {3, 0, {4}}, {0, 0, {1}},
        {5, 2, {6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        setProgress(1, c.stage, 3);
        EpisodeMain::m_UpdateStage = c.improved;
        showMap();
        std::vector<engine::Vec2> expected;
        for (int p : c.path) {
            // A city has 20 stages, so a value above 100 can only mean a landmark: 102 becomes
            // landmark(2).
            expected.push_back(p > 100 ? at(landmark(p - 100)) : at(block(p)));
        }
        EXPECT_EQ(map->getPath(), expected);
        map->removeFromParent();
    }
}

TEST_F(EpisodeMapTest, ThePointerHopsToTheLastPointAndOnlyThenReportsItIsInPlace) {
    setProgress(1, 10, 3);
    EpisodeMain::m_UpdateStage = 10;
    showMap();
    const engine::Vec2 start = at(block(10));
    const engine::Vec2 end = at(block(11));
    ASSERT_NE(map->getPointer(), nullptr);
    // The pointer starts 10 above the block's position, but the walk ends on the exact position of
    // the last block.
    EXPECT_EQ(map->getPointer()->getPosition(), (engine::Vec2{start.x, start.y + 10.f}));
    EXPECT_EQ(moves, 0);
    // Half a second's wait and two hops of 0.4 s.
    wait(1.2f);
    EXPECT_EQ(moves, 0);
    wait(0.2f);
    EXPECT_EQ(moves, 1);
    EXPECT_NEAR(map->getPointer()->getPositionX(), end.x, 0.01f);
    EXPECT_NEAR(map->getPointer()->getPositionY(), end.y, 0.01f);
}

TEST_F(EpisodeMapTest, ASinglePointOrNoneReportsAtOnce) {
    setProgress(1, 4, 2);
    showMap();
    // Far shorter than the half second that precedes a hop, so a report by now means that no walk
    // was started.
    wait(0.02f);
    EXPECT_EQ(moves, 1);
    ASSERT_NE(map->getPointer(), nullptr);
    EXPECT_TRUE(map->getPointer()->isMe());
    // A city behind the player's last one has no open stage to point at.
    setProgress(2, 40, 3);
    // The player stands in city 2, but this record puts city 1 on show, where nothing is left to
    // point at.
    rapidjson::Document first;
    first.Parse(R"({"episode":1,"status":3})");
    UserInfo::getInstance()->setEpisodeData(first);
    showMap();
    wait(0.02f);
    // One report came from the first map and one from this map, which has no pointer. Listeners
    // can therefore count on the event even when nothing walks.
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(map->getPointer(), nullptr);
}

TEST_F(EpisodeMapTest, MarkersOfTheThirdCityCarryItsNumbersAndMirrorTheSecondHalfOfEachTen) {
    setProgress(3, 46, 1);
    showMap();
    // Two cities of 20 stages come before the third, so stage 46 is its sixth. Within its ten, 45
    // is the last stage of the first half and 46 the first of the second, which puts this pair
    // right at the mirroring boundary.
    StageBlock* s46 = block(6);
    StageBlock* s45 = block(5);
    ASSERT_NE(s46, nullptr);
    ASSERT_NE(s45, nullptr);
    EXPECT_EQ(s46->getStage(), 46);
    EXPECT_EQ(s45->getStage(), 45);
    // The flip is a negative x scale on the block picture alone. The digits are a separate child
    // of the marker with their own position for each side, so the number stays readable.
    EXPECT_FLOAT_EQ(s46->getChildByTag(StageBlock::TAG_BLOCK)->getScaleX(), -1.f);
    EXPECT_FLOAT_EQ(s45->getChildByTag(StageBlock::TAG_BLOCK)->getScaleX(), 1.f);
    EXPECT_EQ(s46->getChildByTag(StageBlock::TAG_DIGITS)->getPosition(),
              (engine::Vec2{-5.f, 16.f}));
    EXPECT_EQ(s45->getChildByTag(StageBlock::TAG_DIGITS)->getPosition(),
              (engine::Vec2{12.f, 10.f}));
    ASSERT_NE(landmark(9), nullptr);
    EXPECT_EQ(landmark(9)->getLandmark(), 9);
    EXPECT_EQ(landmark(12)->getLandmark(), 12);
}

TEST_F(EpisodeMapTest, DigitsStepAlongTheBlockAndShrinkWithTheirCount) {
    struct Case {
        int stage;
        float scale;
        std::vector<int> frames;
    };
    // One or two digits are drawn at 0.6 and three at 0.5. Both directions are covered as well: 7
    // and 99 fall in the second half of their ten and are mirrored, 123 is not.
    const Case cases[] = {{7, 0.6f, {7}}, {99, 0.6f, {9, 9}}, {123, 0.5f, {1, 2, 3}}};
    setProgress(7, 130, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        auto marker = StageBlock::create(c.stage);
        ASSERT_NE(marker, nullptr);
        engine::Node* digits = marker->getChildByTag(StageBlock::TAG_DIGITS);
        EXPECT_FLOAT_EQ(digits->getScale(), c.scale);
        ASSERT_EQ(digits->getChildrenCount(), c.frames.size());
        const bool mirrored = StageBlock::isMirrored(c.stage);
        const int n = static_cast<int>(c.frames.size());
        for (int j = 0; j < n; ++j) {
            // Digits are tagged by their index from the left, and the frame number is the digit
            // itself: 123 has frames 1, 2 and 3 under tags 0, 1 and 2.
            auto* digit = dynamic_cast<SpriteAnimation*>(digits->getChildByTag(j));
            ASSERT_NE(digit, nullptr);
            EXPECT_EQ(digit->getFrame(), c.frames[static_cast<std::size_t>(j)]);
            EXPECT_EQ(digit->getPosition(), StageBlock::digitPosition(j, n, mirrored));
        }
    }
    // Normal digits step down to the right, mirrored ones up.
    EXPECT_EQ(StageBlock::digitPosition(1, 2, false), (engine::Vec2{0.f, 0.f}));
    // Of two digits the last stands at the origin and the first 20 to its left, 15 higher on a
    // normal block and 15 lower on a mirrored one.
    EXPECT_EQ(StageBlock::digitPosition(0, 2, false), (engine::Vec2{-20.f, 15.f}));
    EXPECT_EQ(StageBlock::digitPosition(0, 2, true), (engine::Vec2{-20.f, -15.f}));
}

TEST_F(EpisodeMapTest, BlocksShowTheirStarsAndTheImprovedOneRevealsThemOneByOne) {
    setProfile(R"({"useridx":"7","stage":3,"episodes":[{"episode":1}],)"
               R"("stages":[{"stage":1,"star":1},{"stage":2,"star":2},{"stage":3,"star":3}]})");
    EpisodeMain::m_UpdateStage = 3;
    showMap();
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(block(s)->getStars(), s);
        // A block with s stars has star children at offsets 0 to s - 1 and none at offset s. This
        // also holds for the improved stage 3, whose stars all exist from the start and are merely
        // hidden.
        EXPECT_NE(block(s)->getChildByTag(StageBlock::TAG_FIRST_STAR + s - 1), nullptr);
        EXPECT_EQ(block(s)->getChildByTag(StageBlock::TAG_FIRST_STAR + s), nullptr);
    }
    EXPECT_TRUE(block(2)->getChildByTag(StageBlock::TAG_FIRST_STAR + 1)->isVisible());
    auto star = [&](int j) {
        return block(3)->getChildByTag(StageBlock::TAG_FIRST_STAR + j)->isVisible();
    };
    // The checks fall at about 0.02, 0.47 and 0.92 s, and one more star has appeared by each of
    // them.
    wait(0.02f);
    EXPECT_TRUE(star(0));
    EXPECT_FALSE(star(1));
    wait(0.45f);
    EXPECT_TRUE(star(1));
    EXPECT_FALSE(star(2));
    wait(0.45f);
    EXPECT_TRUE(star(2));
}

TEST_F(EpisodeMapTest, OnlyOpenMarkersHearTouchesAndOnlyOnTheirOwnPixels) {
    setProgress(1, 10, 1);
    showMap();
    wait(0.05f);
    StageBlock* open = block(11);
    StageBlock* closed = block(12);
    ASSERT_FALSE(open->isLocked());
    ASSERT_TRUE(closed->isLocked());
    // tapAt works in world coordinates, so each marker's origin is converted before it is touched.
    const engine::Vec2 o = open->convertToWorldSpace({0.f, 0.f});
    const engine::Vec2 c = closed->convertToWorldSpace({0.f, 0.f});
    // The locked marker is touched while the list is still empty, so any click it sent would show.
    tapAt(c.x, c.y);
    EXPECT_TRUE(stageClicks.empty());
    // The block's corner is transparent: a touch there is not the marker's.
    tapAt(o.x + 55.f, o.y + 45.f);
    EXPECT_TRUE(stageClicks.empty());
    tapAt(o.x, o.y);
    EXPECT_EQ(stageClicks, std::vector<int>{11});

    // Landmark 2 follows stages 6..10, all with a star: open.
    StageLandMark* l2 = landmark(2);
    ASSERT_FALSE(l2->isLocked());
    const engine::Vec2 l = l2->convertToWorldSpace({0.f, 0.f});
    tapAt(l.x, l.y);
    EXPECT_EQ(landmarkClicks, std::vector<int>{2});
    const engine::Vec2 l3 = landmark(3)->convertToWorldSpace({0.f, 0.f});
    // Landmark 3 is locked, so the list still holds just the earlier click.
    tapAt(l3.x, l3.y);
    EXPECT_EQ(landmarkClicks, std::vector<int>{2});
}

TEST_F(EpisodeMapTest, LandmarksAreLockedOpenOrBuilt) {
    setProfile(R"({"useridx":"7","stage":12,"episodes":[{"episode":1}],"stages":[)"
               R"({"stage":1,"star":3},{"stage":2,"star":3},{"stage":3,"star":3},)"
               R"({"stage":4,"star":3},{"stage":5,"star":3},{"stage":6,"star":1},)"
               R"({"stage":7,"star":1},{"stage":8,"star":0},{"stage":9,"star":2},)"
               R"({"stage":10,"star":2},{"stage":11,"star":1}],)"
               R"("landmarks":[{"stage":1,"star":2}]})");
    EpisodeMain::m_UpdateLandmark = 1;
    showMap();
    StageLandMark* built = landmark(1);
    EXPECT_TRUE(built->isCleared());
    // The picture is looked up before any time passes, to catch it at its starting height of 50.
    // Within 0.7 s it must have come to rest at -26.
    ASSERT_NE(built->getChildByTag(StageLandMark::TAG_PICTURE), nullptr);
    // The landmark just built drops into place.
    EXPECT_FLOAT_EQ(built->getChildByTag(StageLandMark::TAG_PICTURE)->getPositionY(), 50.f);
    wait(0.7f);
    EXPECT_FLOAT_EQ(built->getChildByTag(StageLandMark::TAG_PICTURE)->getPositionY(), -26.f);
    // Stage 8 has a record without stars.
    EXPECT_TRUE(landmark(2)->isLocked());
    EXPECT_NE(landmark(2)->getChildByTag(StageLandMark::TAG_LOCK), nullptr);
    EXPECT_TRUE(landmark(3)->isLocked());
    // Now stages 6 to 10 each have a star. Stages 1 to 5 have no record at all, which shows that
    // landmark 2 depends on its own five stages alone.
    setProfile(R"({"useridx":"7","stage":12,"episodes":[{"episode":1}],"stages":[)"
               R"({"stage":6,"star":1},{"stage":7,"star":1},{"stage":8,"star":1},)"
               R"({"stage":9,"star":2},{"stage":10,"star":2}]})");
    showMap();
    EXPECT_FALSE(landmark(2)->isLocked());
    EXPECT_FALSE(landmark(2)->isCleared());
    EXPECT_NE(landmark(2)->getChildByTag(StageLandMark::TAG_SPOT), nullptr);
}

TEST_F(EpisodeMapTest, AFinishedCityShowsItsAirportAndTheLastCityOnlyTheComingSoonSign) {
    setProgress(1, 20, 3);
    rapidjson::Document finished;
    finished.Parse(R"({"episode":1,"status":2})");
    UserInfo::getInstance()->setEpisodeData(finished);
    showMap();
    EXPECT_NE(map->getMapLayer()->getChildByTag(EpisodeMap::AIRPORT_TAG), nullptr);
    EXPECT_EQ(map->getMapLayer()->getChildByTag(EpisodeMap::COMING_SOON_TAG), nullptr);

    // Finished in the last play: the plane flies in first, then the airport opens.
    EpisodeMain::m_EpisodeCompleted = true;
    showMap();
    // The plane takes the airport's tag while it flies in, so the same lookup gives a different
    // node before and after the wait. The old pointer is compared by address afterwards and must
    // not be used to reach the node.
    engine::Node* plane = map->getMapLayer()->getChildByTag(EpisodeMap::AIRPORT_TAG);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->getOpacity(), 0);
    wait(3.1f);
    engine::Node* airport = map->getMapLayer()->getChildByTag(EpisodeMap::AIRPORT_TAG);
    ASSERT_NE(airport, nullptr);
    EXPECT_NE(airport, plane);

    // City 24 ends at stage 24 * 20 = 480 and has no next city to fly to, so the sign takes the
    // airport's place.
    setProgress(24, 480, 3);
    showMap();
    EXPECT_NE(map->getMapLayer()->getChildByTag(EpisodeMap::COMING_SOON_TAG), nullptr);
    EXPECT_EQ(map->getMapLayer()->getChildByTag(EpisodeMap::AIRPORT_TAG), nullptr);
}

TEST_F(EpisodeMapTest, TheDepartureFliesOnceAndLoadsTheNextCity) {
    setProgress(1, 20, 3);
    rapidjson::Document bought;
    bought.Parse(R"({"episode":1,"status":3})");
    UserInfo::getInstance()->setEpisodeData(bought);
    // The ticket was bought on an earlier visit: the airport is still there to leave from.
    showMap();
    ASSERT_NE(map->getMapLayer()->getChildByTag(EpisodeMap::AIRPORT_TAG), nullptr);
    map->onDepartureAnimation();
    // The second call arrives while the flight is under way and must not disturb it. The airport
    // is hidden, not removed, so its tag still finds it.
    map->onDepartureAnimation();
    EXPECT_NE(map->getMapLayer()->getChildByTag(EpisodeMap::FLIGHT_TAG), nullptr);
    EXPECT_FALSE(map->getMapLayer()->getChildByTag(EpisodeMap::AIRPORT_TAG)->isVisible());
    wait(3.2f);
    EXPECT_EQ(GameManager::getInstance()->getRequestedEpisode(), 2);
}

}  // namespace
