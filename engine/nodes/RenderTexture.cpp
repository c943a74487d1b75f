/*
 * Records drawing into an off-screen target as one group of renderer commands. Beginning opens the
 * group and queues the command that pushes the target and clears it; nodes and custom commands are
 * added after that, and ending queues the matching pop and closes the group. The pixels change
 * when the renderer executes the queue, which end() triggers itself unless a frame is being
 * rendered. Reading a pixel, copying the image and saving it all flush first under the same
 * condition.
 */
#include "engine/nodes/RenderTexture.h"

#include "engine/nodes/TransformReset.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTargetStorage.h"
#include "engine/render/Renderer.h"

namespace engine {

RefPtr<RenderTexture> RenderTexture::create(int width, int height) {
    return createWith(&RenderTexture::initWithWidthAndHeight, width, height);
}

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture() {
    if (_open && _renderer) {
        // Never leave a group open in a renderer that outlives us.
        end();
    }
}

bool RenderTexture::initWithWidthAndHeight(int width, int height) {
    _texture = Texture2D::create(width, height);
    if (!_texture) {
        return false;
    }
    _width = width;
    _height = height;
    _world = {0.f, 0.f, static_cast<float>(width), static_cast<float>(height)};
    _storage = std::make_shared<RenderTargetStorage>(_texture.get());
    _sprite = Sprite::createWithTexture(_texture);
    _sprite->setFlippedY(true);
    addChild(_sprite);
    return true;
}

void RenderTexture::begin() {
    beginInternal(false, {}, false, 1.f, false, 0);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    beginInternal(true, {r, g, b, a}, false, 1.f, false, 0);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depth) {
    beginInternal(true, {r, g, b, a}, true, depth, false, 0);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depth, int stencil) {
    beginInternal(true, {r, g, b, a}, true, depth, true, stencil);
}

void RenderTexture::beginInternal(bool clearColor, const Color4F& color, bool clearDepth,
                                  float depth, bool clearStencil, int stencil) {
    // A second begin before end() is ignored rather than nested, so the first end() closes the
    // drawing. Without storage nothing opens, and the later calls then do nothing.
    if (_open || !_storage) {
        return;
    }
    _renderer = Graphics::getInstance()->getOffscreenRenderer();
    _open = true;
    RenderTarget target;
    target.storage = _storage.get();
    target.width = _width;
    target.height = _height;
    target.viewport = {0.f, 0.f, static_cast<float>(_width), static_cast<float>(_height)};
    // The world rectangle is copied into the queued command here, so changing it after begin
    // affects the next drawing, not this one.
    target.world = _world;
    float z = getGlobalZOrder();
    _renderer->pushGroup(z);
    // The storage rides along so queued drawing stays valid if this node goes first.
    _renderer->addCustom(z, [target, storage = _storage, clearColor, color, clearDepth, depth,
                             clearStencil, stencil](RenderDevice& device) {
        device.pushTarget(target);
        if (clearColor || clearDepth || clearStencil) {
            device.clear(clearColor, color, clearDepth, depth, clearStencil, stencil);
        }
    });
}

void RenderTexture::end() {
    if (!_open) {
        return;
    }
    _open = false;
    float z = getGlobalZOrder();
    _renderer->addCustom(z, [](RenderDevice& device) { device.popTarget(); });
    _renderer->popGroup();
    // During a frame the queue is left to that frame, so the picture is not ready when end()
    // returns.
    if (!_renderer->isRenderingFrame()) {
        _renderer->flush();
    }
}

void RenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

void RenderTexture::drawNode(Node* node) {
    if (!_open || !node) {
        return;
    }
    // The identity parent leaves just the node's own transform. With the default world rectangle,
    // a node origin placed at (10, 20) lands at pixel (10, 20), wherever its real parent is.
    node->visit(_renderer, AffineTransform::IDENTITY, FLAGS_TRANSFORM_DIRTY);
    forceTransformRecompute(node);
}

void RenderTexture::addCommand(std::function<void(RenderDevice&)> command) {
    if (_open && command) {
        _renderer->addCustom(getGlobalZOrder(), std::move(command));
    }
}

Color4B RenderTexture::readPixel(int x, int y) {
    // Inside a frame pending drawing is not run, so the pixel comes from what has been executed so
    // far.
    if (Renderer* r = Graphics::getInstance()->getOffscreenRenderer();
        r && !r->isRenderingFrame()) {
        r->flush();
    }
    Image* image = _texture->getImage();
    return image ? image->getPixel(x, y) : Color4B{0, 0, 0, 0};
}

RefPtr<Image> RenderTexture::newImage(bool flipImage) {
    // Called for its flush alone; the pixel it returns is dropped.
    readPixel(0, 0);
    Image* image = _texture->getImage();
    if (!image) {
        return nullptr;
    }
    RefPtr<Image> copy = Image::create(image->getWidth(), image->getHeight());
    // The copy owns its pixels, so flipping it leaves the texture's image with its bottom row
    // first.
    std::copy(image->getData(), image->getData() + image->getDataSize(), copy->getData());
    if (flipImage) {
        copy->flipVertically();
    }
    return copy;
}

bool RenderTexture::saveToFile(const std::string& pngPath) {
    RefPtr<Image> image = newImage(true);
    return image && image->saveToPng(pngPath);
}

}  // namespace engine
