/*
 * Builds a map pin from stacked layers, the pin picture, a frame, the clipped photo and a ring,
 * and refills the photo when the user info event arrives. initWithParams() has to succeed before
 * the node enters a scene, because it creates the clip that onUpdate() empties and fills.
 */
#include "episode/StagePointer.h"

#include "app/EventNames.h"
#include "data/UserInfo.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "episode/PlayerPhoto.h"
#include "ui/ImageManager.h"

namespace {

constexpr char FRAME[] = "images/episode/photo_friends.png";
constexpr char STAND_BY[] = "images/popup/passport/profile_img.png";
constexpr float PHOTO_Y = 35.f;

}  // namespace

engine::RefPtr<StagePointer> StagePointer::create(const std::string& userId) {
    auto pointer = engine::makeRef<StagePointer>();
    return pointer->initWithParams(userId) ? pointer : nullptr;
}

bool StagePointer::initWithParams(const std::string& userId) {
    if (!engine::Node::init()) {
        return false;
    }
    me = userId == UserInfo::getInstance()->getUseridx();
    // Set on the pin and again on the clip, so that fading the pin carries through to the photo
    // inside.
    setCascadeOpacityEnabled(true);
    auto pin = ImageManager::getSprite(me ? "images/episode/pointer_me.png"
                                          : "images/episode/pointer_f.png");
    if (!pin) {
        return false;
    }
    addChild(pin, 0);
    if (auto frame = ImageManager::getSprite(FRAME)) {
        frame->setPosition(0.f, PHOTO_Y);
        addChild(frame, 1);
    }
    // The stencil is a second sprite of the frame picture, apart from the visible one. The photo
    // shows only where the stencil's alpha is above the threshold, which cuts it to the frame's
    // shape.
    photoClip = engine::ClippingNode::create(ImageManager::getSprite(FRAME));
    photoClip->setAlphaThreshold(0.05f);
    photoClip->setPosition(0.f, PHOTO_Y);
    photoClip->setCascadeOpacityEnabled(true);
    addChild(photoClip, 2);
    if (auto ring = ImageManager::getSprite(me ? "images/episode/photostroke_me.png"
                                               : "images/episode/photostroke_friends.png")) {
        ring->setPosition(0.f, PHOTO_Y);
        addChild(ring, 3);
    }
    onUpdate();
    return true;
}

void StagePointer::onEnter() {
    engine::Node::onEnter();
    // A node can enter a scene more than once; the flag keeps a second entry from adding a second
    // listener.
    if (listening) {
        return;
    }
    listening = true;
    auto listener = engine::EventListenerCustom::create(
        EVENT_UPDATE_USERINFO, [this](engine::EventCustom*) { onUpdate(); });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
}

void StagePointer::onUpdate() {
    // Emptied first, so repeated updates do not pile photos up. If no photo can be made, the clip
    // stays empty.
    photoClip->removeAllChildren();
    UserInfo* user = UserInfo::getInstance();
    const float size = static_cast<float>(PHOTO_SIZE);
    if (auto photo =
            PlayerPhoto::create(user->getAvatarType(), user->getPicture(), STAND_BY, size, size)) {
        photoClip->addChild(photo);
    }
}
