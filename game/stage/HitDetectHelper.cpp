/*
 * Answers touch tests in two stages: a rectangle check in node space, then, when no padding is
 * given, a test of the drawn pixel by whichever method s_method selects. Both pixel methods expect
 * non-null arguments, which hitTestJustPixels() ensures. The probe and the one-pixel texture are
 * shared between calls, and renderAndRead() alters the node for a moment, so calls must not
 * overlap.
 */
#include "stage/HitDetectHelper.h"

#include <memory>

#include "engine/event/Touch.h"
#include "engine/nodes/PixelProbe.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/scene/Node.h"

namespace {

// Applies to every caller in the process until setPixelMethod() changes it.
HitDetectHelper::PixelMethod s_method = HitDetectHelper::PixelMethod::CPU_PROBE;

// Made on first use and kept: every touch tests up to five patches.
engine::PixelProbe& probe() {
    static engine::PixelProbe* instance = new engine::PixelProbe();
    return *instance;
}

engine::RenderTexture* onePixelTarget() {
    static engine::RenderTexture* target = engine::RenderTexture::create(1, 1).detach();
    return target;
}

bool nonZero(const engine::Color4B& c) {
    return c.r != 0 || c.g != 0 || c.b != 0 || c.a != 0;
}

}  // namespace

bool HitDetectHelper::hitTestJustBounds(engine::Node* node, engine::Touch* touch, float padX,
                                        float padY) {
    if (!node || !touch) {
        return false;
    }
    const engine::Vec2 p = node->convertToNodeSpace(touch->getLocation());
    const engine::Size& size = node->getContentSize();
    // Padding extends the far edges alone: with width 80 and padX 10, x = 88 is inside but x = -2
    // is not.
    return p.x >= 0.f && p.y >= 0.f && p.x <= size.width + padX && p.y <= size.height + padY;
}

bool HitDetectHelper::hitTestJustPixels(engine::Node* node, engine::Touch* touch) {
    if (!node || !touch) {
        return false;
    }
    return s_method == PixelMethod::CPU_PROBE ? probeOnCpu(node, touch)
                                              : renderAndRead(node, touch);
}

bool HitDetectHelper::hitTest(engine::Node* node, engine::Touch* touch, float padX, float padY) {
    if (!hitTestJustBounds(node, touch, padX, padY)) {
        return false;
    }
    // A padded hit may lie outside the drawing, where a pixel test would fail, so the bounds
    // decide.
    if (padX > 0.f || padY > 0.f) {
        return true;
    }
    return hitTestJustPixels(node, touch);
}

void HitDetectHelper::setPixelMethod(PixelMethod method) {
    s_method = method;
}

HitDetectHelper::PixelMethod HitDetectHelper::getPixelMethod() {
    return s_method;
}

bool HitDetectHelper::probeOnCpu(engine::Node* node, engine::Touch* touch) {
    return probe().hitTest(node, touch->getLocation());
}

bool HitDetectHelper::renderAndRead(engine::Node* node, engine::Touch* touch) {
    const engine::Vec2 p = node->convertToNodeSpace(touch->getLocation());
    // Move the touched point of the node onto the centre of the texture's one pixel, drawn
    // unrotated and unscaled, then put everything back.
    const engine::Vec2 position = node->getPosition();
    const engine::Vec2 anchor = node->getAnchorPoint();
    const float rotationX = node->getRotationSkewX();
    const float rotationY = node->getRotationSkewY();
    const float skewX = node->getSkewX();
    const float skewY = node->getSkewY();
    const float scaleX = node->getScaleX();
    const float scaleY = node->getScaleY();
    node->setAnchorPoint({0.f, 0.f});
    // With a zero anchor and unit scale the node's point p lands at position + p: p = (30, 12)
    // gives position (-29.5, -11.5), and 30 - 29.5 = 0.5.
    node->setPosition(engine::Vec2{0.5f, 0.5f} - p);
    node->setRotationSkewX(0.f);
    node->setRotationSkewY(0.f);
    node->setSkewX(0.f);
    node->setSkewY(0.f);
    node->setScale(1.f, 1.f);

    engine::RenderTexture* target = onePixelTarget();
    // After clearing to all zeros, a non-zero channel can come from the node alone.
    target->beginWithClear(0.f, 0.f, 0.f, 0.f);
    target->drawNode(node);
    target->end();
    const engine::Color4B c = target->readPixel(0, 0);

    // There must be no return between the changes above and this restore, or the node would stay
    // displaced.
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    node->setRotationSkewX(rotationX);
    node->setRotationSkewY(rotationY);
    node->setSkewX(skewX);
    node->setSkewY(skewY);
    node->setScale(scaleX, scaleY);
    return nonZero(c);
}
