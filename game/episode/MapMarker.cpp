/*
 * Registers one touch listener per marker and tests the marker's pixels both when a touch begins
 * and when it ends, so a finger that slides off before release triggers nothing. A null touch
 * counts as a miss.
 */
#include "episode/MapMarker.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/scene/Director.h"
#include "stage/HitDetectHelper.h"

bool MapMarker::hitsPixel(engine::Touch* touch) {
    return touch && HitDetectHelper::hitTestJustPixels(this, touch);
}

void MapMarker::onEnter() {
    engine::Node::onEnter();
    // Entering a scene again must not add a second listener, which would report one tap twice.
    if (listening) {
        return;
    }
    listening = true;
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        // The lock is read at each touch, so a subclass can change it without registering again.
        return !locked && hitsPixel(touch);
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        if (hitsPixel(touch)) {
            onMarkerTouched();
        }
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
}
