/*
 * Lays out the current city and moves the player through it, from the stage just improved to the
 * flight to the next city. Building the markers also collects the points of the pointer's walk;
 * the pointer is then placed on the first of them, and entering the scene starts the walk, whose
 * end is reported by an event. Separately, the city's record decides whether a sign, an arriving
 * plane or the airport is shown. From the airport, control passes through ticketing and departure
 * popups to the flight, and each missing popup is skipped. The airport's tag and visibility are
 * shared state: they tell which piece to replace and whether the flight has begun.
 */
#include "episode/EpisodeMap.h"

#include <cmath>
#include <string>

#include "app/EventNames.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "data/UserEpisode.h"
#include "data/UserInfo.h"
#include "engine/action/Actions.h"
#include "engine/event/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "episode/EpisodeMain.h"
#include "episode/StageBlock.h"
#include "episode/StageLandMark.h"
#include "episode/StagePointer.h"
#include "text/LanguageManager.h"
#include "text/StringUtil.h"
#include "travel/Departure.h"
#include "travel/Ticketing.h"
#include "ui/BasePopup.h"
#include "ui/ImageManager.h"
#include "ui/SpriteAnimation.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace {

constexpr char ROAD[] = "images/episode/road.png";
constexpr char CENTRE[] = "images/episode/bg_episode.png";
constexpr char COMING_SOON[] = "images/episode/coming_soon.png";
constexpr char PLANE[] = "images/episode/air.png";
constexpr char AIRPORT_SHADOW[] = "images/episode/air_dropshadow.png";
constexpr char AIRPORT_SHEET[] = "images/episode/air_bg.png";
constexpr char DEPART_SIGN[] = "images/episode/depart.png";
constexpr char ARROW[] = "images/episode/icon_arrow.png";
// A finished city without a ticket: the plane leads to ticketing. With the status below it leads
// straight to departure.
constexpr int STATUS_FINISHED = 2;
constexpr int STATUS_TICKET = 3;
constexpr int LAST_CITY = 24;
constexpr float POINTER_LIFT = 10.f;

engine::RefPtr<BasePopup> makeTicketing() {
    return Ticketing::create();
}

engine::RefPtr<BasePopup> makeDeparture() {
    return Departure::create();
}

void raiseMoveCompleted() {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        EVENT_STAGE_MOVE_COMPLETED);
}

// Read afresh at each call, because the status can change while the airport is on screen. Without
// a record the 0 matches neither airport status.
int currentStatus() {
    const UserEpisode* record = UserInfo::getInstance()->getCurrentEpisodeRecord();
    return record ? record->getStatus() : 0;
}

}  // namespace

engine::RefPtr<EpisodeMap> EpisodeMap::create() {
    auto map = engine::makeRef<EpisodeMap>();
    return map->init() ? map : nullptr;
}

bool EpisodeMap::init() {
    if (!engine::Node::init()) {
        return false;
    }
    createMap();
    return true;
}

// The order matters: mapLayer must exist before anything is added to it, and addMarkers must fill
// the path before placePointer reads it.
void EpisodeMap::createMap() {
    GameConfig* config = GameConfig::getInstance();
    const float cx = static_cast<float>(config->getWidth() / 2);
    const float cy = static_cast<float>(config->getHeight() / 2);
    const int e = UserInfo::getInstance()->getCurrentEpisode();

    mapLayer = engine::Node::create();
    addChild(mapLayer);
    if (auto road = ImageManager::getSprite(ROAD)) {
        road->setPosition(cx + 325.f, cy - 210.f);
        mapLayer->addChild(road);
    }
    if (auto centre = ImageManager::getSprite(CENTRE)) {
        centre->setPosition(cx, cy - 11.f);
        mapLayer->addChild(centre);
    }
    addTitle(cx, cy, e);
    addMarkers(cx, cy, e);
    placePointer();
    showCityState(cx, cy);
}

void EpisodeMap::addTitle(float cx, float cy, int e) {
    auto title = engine::Node::create();
    title->setPosition(cx, cy - 11.f);
    // The text holds one "%s"; filled by replacement so a stray format sign cannot misread.
    const std::string text = StringUtil::replaceAll(
        LanguageManager::getInstace()->getText("episode_title_episode"), "%s", std::to_string(e));
    auto number =
        TextBox::create(240, 50, "ui_grobold_001", 36, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
    number->setText(text);
    number->setPosition(0.f, 32.f);
    title->addChild(number, 0, 1);
    auto city = TextBox::create(300, 70, "ui_grobold_001", 56, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
    city->setText(LanguageManager::getInstace()->getEpisodeName(e));
    city->setPosition(0.f, -18.f);
    title->addChild(city, 0, 2);
    mapLayer->addChild(title, 1, TITLE_TAG);
}

// Creates the markers and gathers the walk in one pass. The points are stored in the order of the
// position table, so a landmark joins the walk correctly only if its entry stands between the
// stages on either side of it.
void EpisodeMap::addMarkers(float cx, float cy, int e) {
    UserInfo* user = UserInfo::getInstance();
    const int progress = user->getStage();
    bool landmarkNext = false;
    int lastReachable = 0;
    for (const StagePosition& p : GameConfig::getInstance()->getStagePositions()) {
        const engine::Vec2 at{static_cast<float>(p.x) + cx, static_cast<float>(p.y) + cy};
        if (p.stage >= 1 && p.stage <= GameConfig::STAGES_PER_EPISODE) {
            // Turns the table's number into the game's: entry 7 in city 3 is stage 47. The
            // marker's tag keeps the table's number.
            const int s = p.stage + GameConfig::STAGES_PER_EPISODE * (e - 1);
            if (auto block = StageBlock::create(s)) {
                block->setPosition(at);
                mapLayer->addChild(block, p.zOrder, p.stage);
            }
            // Only an improvement of the newest completed stage starts a walk; better stars on an
            // older stage do not. After stage 45 the walk goes by the landmark to 46, while stage
            // 60 closes its city and adds no landmark stop.
            if (s == EpisodeMain::m_UpdateStage && s == progress) {
                path.push_back(at);
                landmarkNext = s % 5 == 0 && s % 20 != 0;
            }
            if (s == progress + 1) {
                path.push_back(at);
            }
            if (s <= progress + 1) {
                lastReachable = s;
            }
        } else if (p.stage >= 101 && p.stage <= 104) {
            // Entry 103 in city 3 gives 3 + 4 * 2, landmark 11.
            const int landmark = p.stage % 10 + GameConfig::LANDMARKS_PER_EPISODE * (e - 1);
            if (auto marker = StageLandMark::create(landmark)) {
                marker->setPosition(at);
                mapLayer->addChild(marker, p.zOrder, p.stage);
            }
            if (landmarkNext) {
                path.push_back(at);
            }
            // Cleared at each landmark entry, so only the first one after the improved stage joins
            // the walk.
            landmarkNext = false;
        }
    }
    // Covers a finished city visited again: with progress 60 in city 3, stage 61 has no marker
    // here and the path is empty, so the pointer rests on stage 60. Older cities with nothing to
    // report get no pointer at all.
    if (path.empty() && lastReachable > 0 && e == user->getLastEpisode()) {
        const StagePosition p = GameConfig::getInstance()->getStagePosition(lastReachable);
        path.push_back({static_cast<float>(p.x) + cx, static_cast<float>(p.y) + cy});
    }
}

void EpisodeMap::placePointer() {
    if (path.empty()) {
        return;
    }
    pointer = StagePointer::create(UserInfo::getInstance()->getUseridx());
    if (pointer) {
        pointer->setPosition(path[0].x, path[0].y + POINTER_LIFT);
        mapLayer->addChild(pointer, POINTER_Z);
    }
}

void EpisodeMap::onEnter() {
    engine::Node::onEnter();
    // A node can enter more than once; the walk and its report must happen only the first time, or
    // the scene would be told again to move its chain on.
    if (started) {
        return;
    }
    started = true;
    // A single point means that the pointer already stands where it belongs.
    if (!pointer || path.size() < 2) {
        // On the next frame: the scene that holds the map hears it only once it has entered.
        scheduleOnce([this](float) { onMoveComplete(); }, 0.f, "move_completed");
        return;
    }
    std::vector<engine::RefPtr<engine::FiniteTimeAction>> steps;
    steps.push_back(engine::DelayTime::create(HOP_DELAY));
    for (std::size_t i = 1; i < path.size(); ++i) {
        const engine::Vec2 from = path[i - 1];
        const engine::Vec2 to = path[i];
        // Height of both control points: the start plus twice the height difference. From y 100 to
        // 140 or to 60 it is 180 either way, so the pointer leaps upwards even when it goes down;
        // between points of equal height it slides straight.
        const float h = from.y + 2.f * std::fabs(from.y - to.y);
        engine::BezierCurve curve;
        curve.endPosition = to;
        // The control points lie a quarter and half of the way across, so the rise comes early and
        // the rest is left for the landing.
        curve.controlPoint1 = {from.x + 0.25f * (to.x - from.x), h};
        curve.controlPoint2 = {from.x + 0.5f * (to.x - from.x), h};
        steps.push_back(engine::BezierTo::create(HOP_TIME, curve));
    }
    // Last in the sequence, so the report waits for every hop. A walk over three points takes 0.5
    // + 2 * 0.4 = 1.3 seconds.
    steps.push_back(engine::CallFunc::create([this] { onMoveComplete(); }));
    pointer->runAction(engine::Sequence::create(steps));
}

void EpisodeMap::onMoveComplete() {
    raiseMoveCompleted();
}

void EpisodeMap::showCityState(float cx, float cy) {
    UserInfo* user = UserInfo::getInstance();
    const UserEpisode* record = user->getCurrentEpisodeRecord();
    if (!record) {
        return;
    }
    // Kept for onNextEpisodeHandler; without a record it stays 0, which loads nothing.
    episode = record->getEpisode();
    // No city follows this one, so a sign takes the airport's place whatever the status is.
    if (episode == LAST_CITY) {
        if (auto sign = ImageManager::getSprite(COMING_SOON)) {
            sign->setPosition(cx + 327.f, cy - 167.f);
            mapLayer->addChild(sign, POINTER_Z, COMING_SOON_TAG);
        }
        return;
    }
    // A ticket bought on an earlier visit still needs the airport to depart from.
    const int status = record->getStatus();
    // The airport belongs only to the newest city; a finished city visited again has already been
    // left.
    if (episode != user->getLastEpisode() ||
        (status != STATUS_FINISHED && status != STATUS_TICKET)) {
        return;
    }
    // The arrival is played only in the visit that completed the city; later visits find the
    // airport standing.
    if (!EpisodeMain::m_EpisodeCompleted) {
        onViewAirPort();
        return;
    }
    auto plane = engine::Node::create();
    // Lets the fade on this empty node reach the picture inside it.
    plane->setCascadeOpacityEnabled(true);
    plane->setOpacity(0);
    if (auto picture = ImageManager::getSprite(PLANE)) {
        plane->addChild(picture);
    }
    plane->setPosition(0.f, static_cast<float>(GameConfig::getInstance()->getHeight()));
    // Carries the airport's tag so that onViewAirPort removes it when the real airport takes its
    // place.
    mapLayer->addChild(plane, AIRPORT_Z, AIRPORT_TAG);
    // The move lasts 3 seconds and the fade 2, and the step after them waits for the longer one.
    // The plane comes down from the top left to the spot where the airport's button will stand.
    plane->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(3.f, {cx + 280.f, cy - 140.f}),
                              engine::FadeIn::create(2.f)),
        engine::CallFunc::create([this] { onViewAirPort(); })));
}

void EpisodeMap::onViewAirPort() {
    GameConfig* config = GameConfig::getInstance();
    const float cx = static_cast<float>(config->getWidth() / 2);
    const float cy = static_cast<float>(config->getHeight() / 2);
    // Removes the arriving plane or an earlier airport, so that a lookup by this tag finds the
    // current one.
    mapLayer->removeChildByTag(AIRPORT_TAG);
    auto airport = engine::Node::create();
    mapLayer->addChild(airport, AIRPORT_Z, AIRPORT_TAG);

    if (auto shadow = ImageManager::getSprite(AIRPORT_SHADOW)) {
        shadow->setPosition(cx + 280.f, cy - 190.f);
        airport->addChild(shadow);
    }
    if (auto ground = SpriteAnimation::create(ImageManager::getTexture(AIRPORT_SHEET), 213, 150,
                                              300, -1, false, false)) {
        ground->setRotation(-12.f);
        ground->setPosition(cx + 185.f, cy - 218.f);
        ground->runAnimation(SpriteAnimation::REPEAT_FOREVER, true, false, 0);
        airport->addChild(ground);
    }
    auto sign = engine::Node::create();
    sign->setPosition(cx + 290.f, cy - 250.f);
    if (auto board = ImageManager::getSprite(DEPART_SIGN)) {
        sign->addChild(board);
    }
    auto label = TextBox::create(105, 28, "ui_arial_003", 20, ALIGN_CENTER, OVERFLOW_SHRINK, 0, 0);
    label->setCode("popup_title_departure");
    label->setPositionX(-14.f);
    sign->addChild(label);
    if (auto arrow = ImageManager::getSprite(ARROW)) {
        arrow->setPosition(0.f, 30.f);
        // The two moves cancel out, so the arrow bobs without drifting from its place.
        arrow->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(0.8f, {0.f, 20.f}),
                                     engine::MoveBy::create(0.8f, {0.f, -20.f}))));
        sign->addChild(arrow);
    }
    airport->addChild(sign);
    if (auto plane = SpriteButton::create(PLANE)) {
        plane->setPosition(cx + 280.f, cy - 140.f);
        // The status is read at the click and not when the button is built, so a ticket bought
        // since then skips ticketing.
        plane->setClickHandler([this](void*) {
            if (currentStatus() == STATUS_TICKET) {
                onTicketingComplete();
            } else {
                onAirPlaneHandler();
            }
        });
        airport->addChild(plane);
    }
}

void EpisodeMap::onAirPlaneHandler() {
    auto popup = makeTicketing();
    if (!popup) {
        onTicketingComplete();
        return;
    }
    popup->setCallback([this](Result r) { onTicketingComplete(r); });
    GameManager::getInstance()->showPopup(popup, false);
}

void EpisodeMap::onTicketingComplete(Result) {
    // The popup's result is ignored and the record decides: closing ticketing without a ticket
    // leaves the airport as it was.
    if (currentStatus() != STATUS_TICKET) {
        return;
    }
    auto popup = makeDeparture();
    if (!popup) {
        onDepartureAnimation();
        return;
    }
    popup->setCallback([this](Result r) { onDepartureAnimation(r); });
    GameManager::getInstance()->showPopup(popup, false);
}

// Runs however the departure popup was closed, since its result is not read.
void EpisodeMap::onDepartureAnimation(Result) {
    engine::Node* airport = mapLayer->getChildByTag(AIRPORT_TAG);
    // A hidden airport means that the flight is already under way, so a second call cannot start
    // another flight or load the next city twice.
    if (!airport || !airport->isVisible()) {
        return;
    }
    airport->setVisible(false);
    if (pointer) {
        pointer->setVisible(false);
    }
    GameConfig* config = GameConfig::getInstance();
    const float cx = static_cast<float>(config->getWidth() / 2);
    const float cy = static_cast<float>(config->getHeight() / 2);
    auto flight = engine::Node::create();
    flight->setCascadeOpacityEnabled(true);
    flight->setPosition(cx + 280.f, cy - 140.f);
    if (auto plane = ImageManager::getSprite(PLANE)) {
        flight->addChild(plane);
    }
    // The passenger is a new pointer that moves with the plane as its child; the map's own pointer
    // was hidden above so that the player is not seen twice.
    if (auto passenger = StagePointer::create(UserInfo::getInstance()->getUseridx())) {
        flight->addChild(passenger);
    }
    mapLayer->addChild(flight, AIRPORT_Z, FLIGHT_TAG);
    // A plain pointer is enough, because the action runs on this very node. A counted reference in
    // the callback would make the node and its action hold each other while it runs.
    engine::Node* node = flight.get();
    // One second of climb, the turn, then two seconds towards the top left corner while fading.
    // The next city is requested only after that, so the flight is seen to its end.
    flight->runAction(engine::Sequence::create(
        engine::MoveTo::create(1.f, {cx + 310.f, cy - 40.f}),
        engine::CallFunc::create([this, node] { onChangeDirection(node); }),
        engine::Spawn::create(engine::EaseSineIn::create(engine::MoveTo::create(
                                  2.f, {0.f, static_cast<float>(config->getHeight())})),
                              engine::EaseSineIn::create(engine::FadeOut::create(2.f))),
        engine::CallFunc::create([this] { onNextEpisodeHandler(); })));
}

void EpisodeMap::onChangeDirection(engine::Node* node) {
    // The plane now heads left, so its picture is mirrored and tilted; the passenger inside the
    // node turns with it.
    node->setScaleX(-1.f);
    node->setRotation(35.f);
}

void EpisodeMap::onNextEpisodeHandler() {
    // City 23 leads to 24. An episode of 0, left when there was no record, and the last city both
    // load nothing.
    if (episode >= 1 && episode <= LAST_CITY - 1) {
        GameManager::getInstance()->episodeLoading(episode + 1);
    }
}
