#include "episode/MapMarker.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/nodes/PixelProbe.h"
#include "engine/scene/Director.h"

namespace {

// One probe for every marker: it keeps a small software renderer.
engine::PixelProbe& probe() {
    static engine::PixelProbe instance;
    return instance;
}

}  // namespace

bool MapMarker::hitsPixel(engine::Touch* touch) {
    return touch && probe().hitTest(this, touch->getLocation());
}

void MapMarker::onEnter() {
    engine::Node::onEnter();
    if (listening) {
        return;
    }
    listening = true;
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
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
