/*
 * Draws one node's subtree into a one-pixel target on a private software renderer and reads that
 * pixel back. The local-space query and the hit test both go through colorAt, which clears the
 * shared target first so nothing carries over between calls.
 */
#include "engine/nodes/PixelProbe.h"

#include "engine/nodes/TransformReset.h"
#include "engine/render/RenderTargetStorage.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

PixelProbe::PixelProbe()
    : _renderer(std::make_unique<Renderer>(std::make_unique<SoftwareDevice>())),
      _target(std::make_unique<RenderTargetStorage>(Texture2D::create(1, 1))) {}

PixelProbe::~PixelProbe() = default;

Color4B PixelProbe::colorAt(Node* node, const Vec2& worldPoint) {
    if (!node) {
        return {0, 0, 0, 0};
    }
    // The parent's transform is handed in, so the node lands at its real world place although no
    // ancestor is visited.
    AffineTransform parent = node->getParent() ? node->getParent()->getNodeToWorldTransform()
                                               : AffineTransform::IDENTITY;
    RenderTarget target;
    target.storage = _target.get();
    target.width = 1;
    target.height = 1;
    target.viewport = {0.f, 0.f, 1.f, 1.f};
    // The pixel's centre is the point itself.
    target.world = {worldPoint.x - 0.5f, worldPoint.y - 0.5f, 1.f, 1.f};
    RenderDevice* device = _renderer->getDevice();
    device->pushTarget(target);
    device->clear(true, {0.f, 0.f, 0.f, 0.f}, true, 1.f, true, 0);
    node->visit(_renderer.get(), parent, FLAGS_TRANSFORM_DIRTY);
    // Visiting queues the drawing, so it has to be flushed before the read and while the target is
    // still pushed.
    _renderer->flush();
    Color4B c = device->readPixel(0, 0);
    device->popTarget();
    forceTransformRecompute(node);
    return c;
}

Color4B PixelProbe::colorAtLocal(Node* node, const Vec2& nodePoint) {
    return node ? colorAt(node, node->convertToWorldSpace(nodePoint)) : Color4B{0, 0, 0, 0};
}

bool PixelProbe::hitTest(Node* node, const Vec2& worldPoint) {
    Color4B c = colorAt(node, worldPoint);
    return c.r != 0 || c.g != 0 || c.b != 0 || c.a != 0;
}

}  // namespace engine
