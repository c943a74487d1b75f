/*
 * Builds a landmark's map marker in one of three looks, chosen once from the player's stage
 * records: cleared, locked or open. create() runs initWithParams(), which works out the state,
 * lays the stone base and stacks the matching pieces above it, with addPicture() and addSpot()
 * filling the top layer. The look is not refreshed later, so a change in the records shows up only
 * on a newly made marker. A touch sends the landmark's number out through the event dispatcher.
 */
#include "episode/StageLandMark.h"

#include <string>

#include "app/EventNames.h"
#include "app/SoundManager.h"
#include "data/UserInfo.h"
#include "data/UserStage.h"
#include "engine/action/Actions.h"
#include "engine/event/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "episode/EpisodeMain.h"
#include "ui/ImageManager.h"

namespace {

constexpr char STONE[] = "images/episode/landmark_stone.png";
constexpr char STONE_CLEAR[] = "images/episode/landmark_stone_clear.png";
constexpr char LOCK[] = "images/episode/landmark_lock.png";
constexpr char SPOT[] = "images/episode/landmark_spot.png";
constexpr char SPOT_GLOW[] = "images/episode/landmark_spot_glow.png";
constexpr char BUILD_SOUND[] = "sound/game/landmark_build.mp3";
constexpr float PICTURE_Y = -26.f;
constexpr float DROP_FROM_Y = 50.f;
constexpr float SPOT_Y = 42.f;
constexpr float BOB_TIME = 0.8f;

}  // namespace

engine::RefPtr<StageLandMark> StageLandMark::create(int landmark) {
    auto marker = engine::makeRef<StageLandMark>();
    return marker->initWithParams(landmark) ? marker : nullptr;
}

bool StageLandMark::isLockedFor(int n) {
    UserInfo* user = UserInfo::getInstance();
    // Landmark n depends on stages 5n - 4 to 5n: n = 1 checks 1 to 5, n = 3 checks 11 to 15. A
    // stage without a record counts as one without stars.
    for (int s = 5 * n - 4; s <= 5 * n; ++s) {
        const UserStage* record = user->getUserStage(s);
        if (!record || record->star == 0) {
            return true;
        }
    }
    return false;
}

bool StageLandMark::initWithParams(int n) {
    if (!engine::Node::init() || n < 1) {
        return false;
    }
    landmark = n;
    locked = isLockedFor(n);
    const UserStage* record = UserInfo::getInstance()->getLandmarkStage(n);
    cleared = record && record->star > 0;

    // The base is the one picture the marker cannot do without: if it is missing, create() returns
    // null, while the other pictures are simply left out.
    auto base = ImageManager::getSprite(STONE);
    if (!base) {
        return false;
    }
    addChild(base, 0, TAG_BASE);
    // Cleared is tested before locked, so a landmark with a star of its own shows its picture even
    // if one of its five stages has none.
    if (cleared) {
        if (auto clear = ImageManager::getSprite(STONE_CLEAR)) {
            addChild(clear, 1, TAG_CLEAR);
        }
        addPicture();
    } else if (locked) {
        if (auto lock = ImageManager::getSprite(LOCK)) {
            lock->setPosition(-1.f, 17.f);
            addChild(lock, 1, TAG_LOCK);
        }
    } else {
        if (auto clear = ImageManager::getSprite(STONE_CLEAR)) {
            addChild(clear, 1, TAG_CLEAR);
        }
        addSpot();
    }
    return true;
}

void StageLandMark::addPicture() {
    auto picture =
        ImageManager::getSprite("images/episode/landmark/" + std::to_string(landmark) + ".png");
    if (!picture) {
        return;
    }
    // Anchored at the bottom centre, so the y positions below place the picture's foot whatever
    // its height.
    picture->setAnchorPoint({0.5f, 0.f});
    if (landmark == EpisodeMain::m_UpdateLandmark) {
        picture->setPosition(0.f, DROP_FROM_Y);
        picture->runAction(
            engine::EaseBounceOut::create(engine::MoveTo::create(0.6f, {0.f, PICTURE_Y})));
        SoundManager::getInstance()->playSound(BUILD_SOUND);
    } else {
        picture->setPosition(0.f, PICTURE_Y);
    }
    addChild(picture, 2, TAG_PICTURE);
}

void StageLandMark::addSpot() {
    // The group carries the bobbing, so spot and glow move together while the glow fades on its
    // own.
    auto group = engine::Node::create();
    group->setPosition(0.f, SPOT_Y);
    auto glow = ImageManager::getSprite(SPOT_GLOW);
    if (glow) {
        glow->setOpacity(0);
        glow->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeIn::create(BOB_TIME), engine::FadeOut::create(BOB_TIME))));
        group->addChild(glow, 0);
    }
    if (auto spot = ImageManager::getSprite(SPOT)) {
        group->addChild(spot, 1);
    }
    // The two moves are relative and must cancel out, +15 then -15, or the spot would drift with
    // each round. Both take BOB_TIME, like the fades, so glow and movement share a 1.6 second
    // cycle.
    auto up = engine::EaseSineOut::create(engine::MoveBy::create(BOB_TIME, {0.f, 15.f}));
    auto down = engine::EaseSineOut::create(engine::MoveBy::create(BOB_TIME, {0.f, -15.f}));
    group->runAction(engine::RepeatForever::create(engine::Sequence::create(up, down)));
    addChild(group, 2, TAG_SPOT);
}

void StageLandMark::onMarkerTouched() {
    // Listeners receive the address of this local, so they must copy the number rather than keep
    // the pointer.
    int number = landmark;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        EVENT_LANDMARK_STAGE_CLICK, &number);
}
