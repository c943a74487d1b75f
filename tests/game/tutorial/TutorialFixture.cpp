/*
 * Gives the tutorial tests a scene with a counting layer under the overlay. A touch the overlay
 * lets through raises touchesBelow, and each close event raises closes, so a test can tell a
 * swallowed touch from a passed one and see how often a guide ended. show() puts an overlay on the
 * scene, and overlay() and boxButton() look it up again on each call, because a tap may have
 * removed it.
 */
#include "game/tutorial/TutorialFixture.h"

#include <rapidjson/document.h>

#include "app/EventNames.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "tutorial/GameTutorial.h"
#include "ui/SpriteButton.h"

namespace {

constexpr FixturePicture kPictures[] = {
    {"images/tutorial/cbg.png", 100, 100},      {"images/tutorial/btn.png", 150, 56},
    {"images/tutorial/arrow_01.png", 90, 60},   {"images/tutorial/arrow_02.png", 32, 26},
    {"images/episode/stage_red.png", 120, 100}, {"images/episode/landmark_stone.png", 130, 80},
};

// The two landmark texts have two %s places each, for the first and last stage; the others have
// none and are shown as they stand.
constexpr char kTexts[] = R"({
  "common_button_okay": "OK", "common_button_go": "Go!",
  "tutorial_msg_001": "Welcome! Tap the first stage to start your trip.",
  "tutorial_msg_003": "Find the differences between the two pictures and tap them!",
  "tutorial_msg_allphoto": "Five pictures",
  "tutorial_msg_star_difference": "More finds, more stars!",
  "tutorial_msg_rank_list": "Race the other travellers!",
  "tutorial_msg_hintitem": "Stuck? A hint shows you one difference.",
  "tutorial_msg_landmark": "Get 3 stars on stages %s to %s to open this landmark.",
  "tutorial_msg_landmark_check": "Clear stages %s to %s with 3 stars to play the landmark!",
  "tutorial_msg_all_stage_clear": "All stages cleared! Collect this city's landmarks."
})";

constexpr char kStyles[] = R"({
  "popup_arial_003": {"fontname":"Arial","fontsize":30,"fontcolor":"#5F2B11"},
  "btn_sans_005": {"fontname":"Berlin Sans FB Demi","fontsize":24,"fontcolor":"#FFFFFF",
                   "strokesize":2,"strokecolor":"#2E6B1E"}
})";

}  // namespace

void TutorialTest::SetUp() {
    UiTest::SetUp();
    addPictures(kPictures);
    useTexts(kTexts, kStyles);
    // Fills the marker table that holeOfStage() reads.
    GameConfig::getInstance()->setEpisodeStage();
    setProfile(R"({"useridx":"me","name":"Me","stage":0,"episodes":[{"episode":1}]})");
    game = engine::Node::create();
    scene->addChild(game, 0);
    auto listener = engine::EventListenerTouchOneByOne::create();
    // The layer sits at the bottom and takes whatever gets down to it, so each touch that passes
    // the overlay counts once.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        ++touchesBelow;
        return true;
    };
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(listener, game);
    closeListener = dispatcher->addCustomEventListener(EVENT_TUTORIAL_CLOSE,
                                                       [this](engine::EventCustom*) { ++closes; });
}

void TutorialTest::TearDown() {
    // This listener is not tied to a node and its callback holds `this`, so it must be removed by
    // hand before the fixture is gone.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(closeListener);
    // Gives up the fixture's own reference before the base class tears down the scene.
    game = nullptr;
    UiTest::TearDown();
    UserInfo::destroyInstance();
}

GameTutorial* TutorialTest::show(const std::vector<int>& steps, int param) {
    auto tutorial = GameTutorial::create(steps, param);
    if (!tutorial) {
        return nullptr;
    }
    GameManager::getInstance()->showTutorial(tutorial);
    runner->stepFrames(1);
    // The pointer does not keep the overlay alive: it is good only while the scene holds the
    // overlay, so after a tap that may close it, use overlay() instead.
    return tutorial.get();
}

GameTutorial* TutorialTest::overlay() const {
    // The cast gives null when no child has the tag, so callers can use this to check that the
    // guide has ended.
    return dynamic_cast<GameTutorial*>(scene->getChildByTag(GameManager::TUTORIAL_TAG));
}

SpriteButton* TutorialTest::boxButton() const {
    GameTutorial* t = overlay();
    if (!t) {
        return nullptr;
    }
    for (engine::Node* box : t->getMessageLayer()->getChildren()) {
        if (auto* button =
                dynamic_cast<SpriteButton*>(box->getChildByTag(BaseTutorial::TAG_BOX_BUTTON))) {
            return button;
        }
    }
    return nullptr;
}

void TutorialTest::tapNode(engine::Node* node) {
    // Uses the middle of the box in world coordinates, so the tap lands on the node whatever its
    // anchor or parent.
    const engine::Rect box = node->getWorldBoundingBox();
    tapAt({box.origin.x + box.size.width / 2.f, box.origin.y + box.size.height / 2.f});
}

void TutorialTest::setProfile(const std::string& json) {
    rapidjson::Document profile;
    profile.Parse(json.c_str());
    UserInfo::getInstance()->setUserinfoAll(profile);
}

engine::Vec2 TutorialTest::holeOfStage(int n) {
    const StagePosition p = GameConfig::getInstance()->getStagePosition(n);
    const engine::Vec2 at = GameTutorial::markerPoint(p.x, p.y);
    // The hole is drawn MARKER_DROP below the marker's point, so a tap on the marker point itself
    // would be off its centre.
    return {at.x, at.y - BaseTutorial::MARKER_DROP};
}
