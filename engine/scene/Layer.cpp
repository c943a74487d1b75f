/*
 * Sizes a new layer to the director's design resolution and makes its position place the corner,
 * whatever the anchor.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

RefPtr<Layer> Layer::create() {
    return createWith(&Layer::init);
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace engine
