/*
 * Builds one of the two pictures and turns touches on it into finds and misses. The children are
 * placed from the current StageInfo at creation, so that must already hold the step to show. A
 * touch is tested against the invisible hit sprites and the result goes out as an event; StageMain
 * answers a find by calling setSpotIt on both pictures, which keeps their hit sprites and markers
 * in step. Inside the node y is 0 at the top edge and -500 at the bottom.
 */
#include "stage/ScreenMain.h"

#include <algorithm>

#include "app/EventNames.h"
#include "app/GameManager.h"
#include "app/SoundManager.h"
#include "bridge/HostBridge.h"
#include "engine/action/Actions.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "stage/HitDetectHelper.h"
#include "stage/ScreenItem.h"
#include "stage/StageMain.h"
#include "stage/StageSheet.h"
#include "ui/CommonUtil.h"
#include "ui/ImageManager.h"

namespace {

constexpr char STROKE_IMAGE[] = "images/stage/stage_stroke.png";
constexpr char WRONG_IMAGE[] = "images/stage/stage_wrong.png";
constexpr char FIND_SOUND[] = "sound/stage/find_place.mp3";
constexpr char WRONG_SOUND[] = "sound/stage/find_wrong.mp3";

}  // namespace

engine::RefPtr<ScreenMain> ScreenMain::create(bool isRight) {
    return engine::createWith(&ScreenMain::initWithParams, isRight);
}

bool ScreenMain::initWithParams(bool isRight) {
    if (!init()) {
        return false;
    }
    right = isRight;
    setName(isRight ? "right_screen" : "left_screen");

    engine::RefPtr<engine::Sprite> stencil = ImageManager::getSprite(ImageManager::DEFAULT_IMAGE);
    if (!stencil) {
        stencil = engine::Sprite::create();
    }
    stencil->setAnchorPoint({0.f, 1.f});
    CommonUtil::scaleImage(stencil, SIDE, SIDE);
    clip = engine::ClippingNode::create(stencil);
    addChild(clip);
    content = engine::Node::create();
    clip->addChild(content);
    hitLayer = engine::Node::create();
    hitLayer->setName("hit_layer");
    // The picture covers the hit sprites anyway; the pixel test draws each one on its own,
    // whatever its parent's visibility, so the frame need not draw them.
    hitLayer->setVisible(false);
    content->addChild(hitLayer);

    const StageInfo* info = GameManager::getInstance()->getStageInfo();
    engine::RefPtr<engine::Sprite> picture =
        ImageManager::getSprite(info ? info->getPicturePath() : ImageManager::DEFAULT_IMAGE);
    if (picture) {
        picture->setAnchorPoint({0.f, 1.f});
        picture->setPosition(0.f, 0.f);
        content->addChild(picture);
    }

    if (info) {
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        for (const StageItem& item : info->items) {
            engine::SpriteFrame* frame = frames->getSpriteFrameByName(info->getFrameName(item.id));
            engine::RefPtr<engine::Sprite> hit =
                frame ? engine::Sprite::createWithSpriteFrame(frame)
                      : ImageManager::getSprite(ImageManager::DEFAULT_IMAGE);
            if (!hit) {
                hit = engine::Sprite::create();
            }
            const engine::Size size = hit->getContentSize();
            // The hit sprite is placed by its centre, the marker by its top-left corner. With x
            // 120, y 80 and a 40 x 30 patch the sprite goes to (140, -95) and the marker to (120,
            // -80), so both cover the same pixels.
            hit->setPosition(static_cast<float>(item.x) + size.width / 2.f,
                             -static_cast<float>(item.y) - size.height / 2.f);
            hit->setName(item.id);
            hitLayer->addChild(hit);

            auto marker = ScreenItem::create(item.id, right);
            marker->setPosition(static_cast<float>(item.x), -static_cast<float>(item.y));
            // Added to clip after content, so markers draw over the picture.
            clip->addChild(marker);
            markers.push_back(marker);
        }
    }

    // Centred at (250, -250), the 510 wide frame reaches 5 past each edge, so it is a child of
    // this node and not of clip, which would cut it.
    if (auto stroke = StageSheet::getScale9Sprite(STROKE_IMAGE, {20.f, 20.f, 60.f, 60.f})) {
        stroke->setContentSize({510.f, 510.f});
        stroke->setPosition(SIDE / 2.f, -SIDE / 2.f);
        addChild(stroke);
    }
    return true;
}

void ScreenMain::onEnter() {
    engine::Node::onEnter();
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
        return onTouchBeganHandler(t);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
}

bool ScreenMain::onTouchBeganHandler(engine::Touch* touch) {
    const engine::Vec2 at = convertToNodeSpace(touch->getLocation());
    // A touch outside the square belongs to whatever is there, the other picture included.
    if (at.x < 0.f || at.x > SIDE || at.y < -SIDE || at.y > 0.f) {
        return false;
    }
    // Outside play the touch is claimed without effect, so taps during a lock-out or a pause count
    // neither as a find nor as a miss.
    if (StageMain::m_GameMode != StageMain::GAME_MODE_PLAY) {
        return true;
    }
    for (engine::Node* child : hitLayer->getChildren()) {
        if (HitDetectHelper::hitTestJustPixels(child, touch)) {
            // The name is copied before the removal, which may free the child, and the copy's
            // address is the event's payload, good only while the dispatch runs. Returning below
            // also ends the loop over a list that has just changed.
            std::string id = child->getName();
            hitLayer->removeChildByName(id);
            engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
                EVENT_SPOT_IT, &id);
            SoundManager::getInstance()->playSound(FIND_SOUND);
            return false;
        }
    }
    onMiss(at);
    return true;
}

// StageMain hears of the miss first and may switch to the lock-out mode. The mark waits 0.15 s,
// swells and fades for 0.2 s, then removes itself.
void ScreenMain::onMiss(const engine::Vec2& at) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_SPOT_MISS);
    SoundManager* sound = SoundManager::getInstance();
    sound->playSound(WRONG_SOUND);
    if (sound->isVibeEnabled()) {
        playVibration(1);
    }
    if (auto mark = StageSheet::getSprite(WRONG_IMAGE)) {
        mark->setPosition(at);
        mark->setName("miss_mark");
        mark->runAction(
            engine::Sequence::create(engine::DelayTime::create(0.15f),
                                     engine::Spawn::create(engine::ScaleTo::create(0.2f, 3.f),
                                                           engine::FadeOut::create(0.2f)),
                                     engine::RemoveSelf::create()));
        content->addChild(mark);
    }
}

// The marker leaves the list but stays a child of clip, so its ring remains visible while later
// hints and finds no longer reach it. On the touched picture the hit sprite is already gone; on
// the other one it is removed here.
void ScreenMain::setSpotIt(const std::string& id) {
    auto it = std::find_if(markers.begin(), markers.end(),
                           [&](const engine::RefPtr<ScreenItem>& m) { return m->getId() == id; });
    if (it != markers.end()) {
        (*it)->onSpotIt();
        markers.erase(it);
    }
    hitLayer->removeChildByName(id);
}

void ScreenMain::useItemHint(const std::string& id) {
    auto it = std::find_if(markers.begin(), markers.end(),
                           [&](const engine::RefPtr<ScreenItem>& m) { return m->getId() == id; });
    if (it != markers.end()) {
        (*it)->onHint();
    }
}
