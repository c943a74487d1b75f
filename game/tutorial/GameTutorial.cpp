/*
 * Plays a list of numbered tutorial steps on the overlay, one after the other. Creation takes the
 * first step and queues the rest; onTutorialUpdate clears the layers, picks the callback and calls
 * the step's show method, which works out holes and boxes from the screen size and the map's
 * marker positions. Each finished step comes back through onCallbackHandler, which either takes
 * the next from the queue or announces the end and removes the overlay. The parameter given at
 * creation is shared by the steps: a landmark number for step 6, an episode to load for step 8.
 */
#include "tutorial/GameTutorial.h"

#include <algorithm>

#include "app/EventNames.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "app/SoundManager.h"
#include "data/UserInfo.h"
#include "data/UserStage.h"
#include "engine/action/Actions.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// Serves both as the number of stage markers shown and as the index of the marker after them,
// which may be the landmark's.
constexpr int MAP_MARKERS_CHECKED = 5;
constexpr int LANDMARK_MARKER_FROM = 100;
constexpr float MARKER_HOLE_SIDE = 100.f;

int halfWidth() {
    return GameConfig::getInstance()->getWidth() / 2;
}

int halfHeight() {
    return GameConfig::getInstance()->getHeight() / 2;
}

// Rectangles here carry their centre in the origin, as the overlay's builders expect; nothing is
// shifted by half the size.
engine::Rect centred(float x, float y, float w, float h) {
    return {x, y, w, h};
}

}  // namespace

engine::RefPtr<GameTutorial> GameTutorial::create(const std::vector<int>& steps, int param) {
    return engine::createWith(&GameTutorial::initWithParams, steps, param);
}

bool GameTutorial::initWithParams(const std::vector<int>& steps, int tutorialParam) {
    if (steps.empty() || !BaseTutorial::init()) {
        return false;
    }
    param = tutorialParam;
    step = steps.front();
    // The steps {3, 4} show 3 now and leave {4} waiting. The first step is shown last, after the
    // parameter it may read has been stored.
    queue.assign(steps.begin() + 1, steps.end());
    onTutorialUpdate();
    return true;
}

GameTutorial::StageGeometry GameTutorial::stageGeometry(int width, int height) {
    StageGeometry out;
    // At 960 by 640 the width is below 1050, so d = min(430, 500) = 430. Then g = 0.86, e = 210 /
    // 4 = 52 in whole numbers, top = 588, and k = 165 * 0.9 = 148.5, because g is below its floor
    // of 0.9.
    out.d = (width >= 1050 && height >= 640) ? 500 : std::min(width / 2 - 50, height - 140);
    out.g = static_cast<float>(out.d) / 500.f;
    out.e = (height - out.d) / 4;
    out.top = height - out.e;
    out.k = 165.f * std::max(out.g, 0.9f);
    return out;
}

float GameTutorial::mapScale() {
    GameConfig* config = GameConfig::getInstance();
    // A screen 690 high gives 1 and one 370 high gives 0.5, unless the cover scale is smaller.
    return std::min((static_cast<float>(config->getHeight()) - 50.f) / 640.f,
                    config->getCoverScale());
}

engine::Vec2 GameTutorial::markerPoint(int x, int y) {
    // The horizontal centre is not scaled but the vertical one is: at 1000 by 370 with scale 0.5,
    // the marker (10, 20) lands on (505, 102.5).
    const float s = mapScale();
    return {static_cast<float>(halfWidth()) + s * static_cast<float>(x),
            s * static_cast<float>(halfHeight()) + s * static_cast<float>(y)};
}

void GameTutorial::onTutorialUpdate() {
    BaseTutorial::onTutorialUpdate();
    // Cancels a timer left by the previous step, which would otherwise end the new one early.
    stopAllActions();
    // Step 4 goes on with step 3's callback and step 6 ends by itself.
    if (step == 6) {
        // Without a callback a touch in a hole still reaches the map but does not cut the step
        // short; its timer ends it.
        callback = nullptr;
    } else if (step != 4) {
        callback = [this] { onCallbackHandler(); };
    }
    switch (step) {
        case 1:
            showMapStart();
            break;
        case 3:
            showStageScreen();
            break;
        case 4:
            showHintItem();
            break;
        case 6:
            showLandmark();
            break;
        case 7:
            showLandmarkCheck();
            break;
        case 8:
            showCityCleared();
            break;
        default:
            break;
    }
}

void GameTutorial::onCallbackHandler() {
    if (!queue.empty()) {
        // The step is taken off the queue before it is shown, so each entry is shown once and an
        // empty queue means the tutorial is over.
        step = queue.front();
        queue.erase(queue.begin());
        onTutorialUpdate();
        return;
    }
    GameManager* gm = GameManager::getInstance();
    // The Go button of the last step leads to the episode; a touch in the hole ends the tutorial
    // without loading one.
    if (byButton && step == 8 && param > 0) {
        gm->episodeLoading(param);
    }
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        EVENT_TUTORIAL_CLOSE);
    stopAllActions();
    // Both the parent and the tag must match before the manager is asked to remove its overlay, as
    // its removal may concern a different one.
    if (getParent() && getParent() == static_cast<engine::Node*>(gm->getCurrentScene()) &&
        getTag() == GameManager::TUTORIAL_TAG) {
        gm->removeTutorial();
    } else {
        // Not (or no longer) the scene's overlay: leave whatever else holds the tag alone.
        removeFromParentAndCleanup(true);
    }
}

void GameTutorial::showMapStart() {
    const std::vector<StagePosition>& markers = GameConfig::getInstance()->getStagePositions();
    const float s = mapScale();
    std::vector<engine::Rect> holes;
    if (!markers.empty()) {
        const engine::Vec2 at = markerPoint(markers.front().x, markers.front().y);
        holes.push_back(centred(at.x, at.y, MARKER_HOLE_SIDE * s, MARKER_HOLE_SIDE * s));
    }
    addBackGround(holes, 1, true, s);
    const float w2 = static_cast<float>(halfWidth());
    const float h2 = static_cast<float>(halfHeight());
    addMessageBox(centred(w2, h2 + 24.f, 324.f, 168.f), "tutorial_msg_001", 1, 0);
    // The arrow's tip is cut to whole coordinates.
    addArrow(ARROW_DOWN, 1, static_cast<float>(static_cast<int>(w2 - 62.f * s)),
             static_cast<float>(static_cast<int>(s * h2 - 160.f * s)));
}

void GameTutorial::showStageScreen() {
    GameConfig* config = GameConfig::getInstance();
    const StageGeometry geo = stageGeometry(config->getWidth(), config->getHeight());
    const float w2 = static_cast<float>(halfWidth());
    const float h2 = static_cast<float>(halfHeight());
    const float d = static_cast<float>(geo.d);
    const float e = static_cast<float>(geo.e);
    const float top = static_cast<float>(geo.top);
    const engine::Rect photos = centred(w2 + 100.f * (geo.g - 1.f), top + 5.f, 250.f * geo.g, 70.f);
    const engine::Rect stars = centred(w2 + d - 140.f, top + 5.f, 300.f, 70.f);
    // The centre includes half the width, so k cancels out on the left: that edge is at w2 - d -
    // 10 whatever k is. At 960 by 640 the hole is 594 wide around x = 337 and starts at 40.
    const engine::Rect ranks = centred(w2 - d + 2.f * geo.k - 10.f, e, 4.f * geo.k, 70.f);
    // Touches do not pass in this step: the holes just point things out, and the OK button moves
    // on.
    addBackGround({photos, stars, ranks}, 0, false, 1.f);
    addMessageBox(centred(w2 - d / 2.f - 10.f, h2 + 30.f, 364.f, 168.f), "tutorial_msg_003", 1, 1);
    addMessageArrow(centred(photos.origin.x - 125.f * geo.g - 85.f, top + 5.f, 160.f, 70.f),
                    "tutorial_msg_allphoto", ARROW_RIGHT);
    addMessageArrow(centred(w2 + d / 2.f, top - 70.f, d, 70.f), "tutorial_msg_star_difference",
                    ARROW_NONE);
    addMessageArrow(centred(ranks.origin.x, e + 72.f, 200.f, 70.f), "tutorial_msg_rank_list",
                    ARROW_DOWN);
}

void GameTutorial::showHintItem() {
    GameConfig* config = GameConfig::getInstance();
    const StageGeometry geo = stageGeometry(config->getWidth(), config->getHeight());
    const float w2 = static_cast<float>(halfWidth());
    const float d = static_cast<float>(geo.d);
    const float e = static_cast<float>(geo.e);
    addBackGround({centred(w2 + d - 120.f, e - 1.f, 90.f, 70.f)}, 0, false, 1.f);
    addMessageBox(centred(w2 + d / 2.f + 5.f, e + 199.f, 364.f, 168.f), "tutorial_msg_hintitem", 1,
                  2);
}

void GameTutorial::showLandmark() {
    if (param < 1) {
        // Nothing to show; ended once the overlay is running, so its removal finds it.
        runAction(engine::CallFunc::create([this] { onCallbackHandler(); }));
        return;
    }
    const int landmark = param;
    const float s = mapScale();
    // Even landmarks use the mirrored marker shape, odd ones the plain one.
    const int kind = (landmark % 4 == 0 || landmark % 4 == 2) ? 2 : 1;
    UserInfo* user = UserInfo::getInstance();
    GameConfig* config = GameConfig::getInstance();
    std::vector<engine::Rect> holes;
    // Landmark 2 covers stages 6 to 10. Those with three stars or more get no hole; a stage
    // without a record still gets one.
    for (int n = 5 * landmark - 4; n <= 5 * landmark; ++n) {
        const UserStage* record = user->getUserStage(n);
        if (record && record->star >= 3) {
            continue;
        }
        const StagePosition p = config->getStagePosition(n);
        const engine::Vec2 at = markerPoint(p.x, p.y);
        holes.push_back(centred(at.x, at.y, MARKER_HOLE_SIDE * s, MARKER_HOLE_SIDE * s));
    }
    addBackGround(holes, kind, true, s);
    const float w2 = static_cast<float>(halfWidth());
    const float h2 = static_cast<float>(halfHeight());
    // The box goes above the middle for landmarks 1, 4 and 5 and below it for 2, 3 and 6,
    // repeating in fours.
    const float y = (landmark % 4 == 0 || landmark % 4 == 1) ? h2 + 80.f : h2 - 80.f;
    addMessageBox(centred(w2, y, 420.f, 138.f), "tutorial_msg_landmark", 2, 0,
                  {5 * landmark - 4, 5 * landmark});
    SoundManager::getInstance()->playSound(LANDMARK_SOUND);
    runAction(engine::Sequence::create(engine::DelayTime::create(LANDMARK_STEP_SECONDS),
                                       engine::CallFunc::create([this] { onCallbackHandler(); })));
}

void GameTutorial::showLandmarkCheck() {
    const std::vector<StagePosition>& markers = GameConfig::getInstance()->getStagePositions();
    const float s = mapScale();
    std::vector<engine::Rect> holes;
    std::vector<int> kinds;
    for (std::size_t i = 0; i < markers.size() && i < MAP_MARKERS_CHECKED; ++i) {
        const engine::Vec2 at = markerPoint(markers[i].x, markers[i].y);
        holes.push_back(centred(at.x, at.y, MARKER_HOLE_SIDE * s, MARKER_HOLE_SIDE * s));
        kinds.push_back(1);
    }
    // The size is tested before the sixth marker is read, and that marker gets the landmark shape
    // only if its stage number is over 100. Holes and kinds grow together, as they are matched by
    // index.
    if (markers.size() > MAP_MARKERS_CHECKED &&
        markers[MAP_MARKERS_CHECKED].stage > LANDMARK_MARKER_FROM) {
        const StagePosition& p = markers[MAP_MARKERS_CHECKED];
        const engine::Vec2 at = markerPoint(p.x, p.y);
        holes.push_back(centred(at.x, at.y, MARKER_HOLE_SIDE * s, MARKER_HOLE_SIDE * s));
        kinds.push_back(3);
    }
    addBackGround(holes, kinds, true, s);
    addMessageBox(centred(static_cast<float>(halfWidth()), static_cast<float>(halfHeight()) + 80.f,
                          420.f, 138.f),
                  "tutorial_msg_landmark_check", 3, 1, {1, 5});
}

void GameTutorial::showCityCleared() {
    const float w2 = static_cast<float>(halfWidth());
    // The hole lets touches through, so the player can use what lies under it instead of the Go
    // button; either way the step ends.
    addBackGround({centred(w2 + 162.f, 320.f, 480.f, 420.f)}, 0, true, 1.f);
    addMessageBox(centred(w2 - 250.f, static_cast<float>(halfHeight()), 300.f, 150.f),
                  "tutorial_msg_all_stage_clear", 1, 2);
}
