/*
 * Keeps a solid colour in the node's own colour, opacity and size, and hands drawing to one
 * function shared by all colour layers.
 */
#include "engine/scene/LayerColor.h"

#include "engine/scene/Director.h"

namespace engine {

LayerColor::DrawFunction LayerColor::s_draw = nullptr;

RefPtr<LayerColor> LayerColor::create() {
    return createWith(&LayerColor::init);
}

RefPtr<LayerColor> LayerColor::create(const Color4B& color) {
    // Read once, so a later change of design resolution does not resize the layer.
    Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

RefPtr<LayerColor> LayerColor::create(const Color4B& color, float width, float height) {
    return createWith(&LayerColor::initWithColor, color, width, height);
}

bool LayerColor::init() {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(Color4B{0, 0, 0, 0}, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The base version by name: the virtual init() would call back into this method without end.
    Layer::init();
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    // Replaces the full-screen size Layer::init() has just set.
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) {
    if (renderer && s_draw) {
        s_draw(renderer, *this, transform, flags);
    }
}

}  // namespace engine
