/*
 * Keeps one textured quad in step with a texture, a source rectangle, an untrimmed size, an offset
 * and two flips. Initialisers and setters for textures and frames end in the three-argument
 * setTextureRect, which sets the node's size and calls updateQuad; flipping and resizing call
 * updateQuad directly. That method reads the texture and the offset, so both must be assigned
 * before the rectangle is set. Drawing adds the current colour to a copy of the quad and queues
 * it.
 */
#include "engine/nodes/Sprite.h"

#include <utility>

#include "engine/nodes/SpriteFrameCache.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

RefPtr<Sprite> Sprite::create() {
    return createWith(&Sprite::init);
}

RefPtr<Sprite> Sprite::create(const std::string& file) {
    return createWith(&Sprite::initWithFile, file);
}

RefPtr<Sprite> Sprite::create(const std::string& file, const Rect& rect) {
    return createWith(&Sprite::initWithFileAndRect, file, rect);
}

RefPtr<Sprite> Sprite::createWithTexture(Texture2D* texture) {
    return createWith(&Sprite::initWithTexture, texture);
}

RefPtr<Sprite> Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return createWith(&Sprite::initWithTextureRect, texture, rect, rotated);
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith(&Sprite::initWithSpriteFrame, frame);
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    return frame ? createWithSpriteFrame(frame) : nullptr;
}

bool Sprite::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // The empty rectangle makes draw() return early until a texture or frame is given.
    setTextureRect(Rect::ZERO, false, Size::ZERO);
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithFileAndRect(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture && initWithTextureRect(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) {
        return false;
    }
    return initWithTextureRect(texture, Rect{Vec2::ZERO, texture->getContentSize()}, false);
}

bool Sprite::initWithTextureRect(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _texture = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !frame->getTexture()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    _texture = texture;
    // The offset belonged to the trimmed frame shown before; a whole texture is not trimmed, so it
    // starts at zero. A null texture leaves an empty sprite of size zero.
    _unflippedOffset = Vec2::ZERO;
    setTextureRect(texture ? Rect{Vec2::ZERO, texture->getContentSize()} : Rect::ZERO, false,
                   texture ? texture->getContentSize() : Size::ZERO);
}

void Sprite::setTexture(const std::string& file) {
    // If the file yields no texture, the sprite keeps the one it has.
    if (Texture2D* texture = TextureCache::getInstance()->addImage(file)) {
        setTexture(texture);
    }
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _rect = rect;
    _rectRotated = rotated;
    _untrimmedSize = untrimmedSize;
    // The node takes the untrimmed size, so a trimmed picture keeps its full layout size and
    // anchor. The base method is used because the override would rebuild the quad once more.
    Node::setContentSize(untrimmedSize);
    updateQuad();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        return;
    }
    // The extra reference keeps the frame alive until the last value has been read from it, even
    // if replacing the old texture releases other objects.
    RefPtr<SpriteFrame> keep(frame);
    _texture = frame->getTexture();
    _unflippedOffset = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

RefPtr<SpriteFrame> Sprite::getSpriteFrame() const {
    // A new frame is built on each call, so two results cannot be compared by pointer.
    return SpriteFrame::createWithTexture(_texture, _rect, _rectRotated, _unflippedOffset,
                                          getContentSize());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Compares texture and rectangle instead of identity, so a different frame object describing
    // the same region also matches.
    return frame && frame->getTexture() == _texture.get() && frame->getRect() == _rect;
}

void Sprite::setFlippedX(bool flipped) {
    if (_flippedX != flipped) {
        _flippedX = flipped;
        updateQuad();
    }
}

void Sprite::setFlippedY(bool flipped) {
    if (_flippedY != flipped) {
        _flippedY = flipped;
        updateQuad();
    }
}

void Sprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
    updateQuad();
}

void Sprite::updateQuad() {
    const Size& cs = getContentSize();
    // Resizing stretches the picture about the untrimmed size: 100 resized to 200 gives a factor
    // of 2. A zero untrimmed size falls back to 1 to avoid dividing by zero.
    float sx = _untrimmedSize.width > 0.f ? cs.width / _untrimmedSize.width : 1.f;
    float sy = _untrimmedSize.height > 0.f ? cs.height / _untrimmedSize.height : 1.f;
    Vec2 rel = _unflippedOffset;
    // Mirroring moves the trimmed part to the other side of the centre, so its offset changes
    // sign.
    if (_flippedX) {
        rel.x = -rel.x;
    }
    if (_flippedY) {
        rel.y = -rel.y;
    }
    // The offset is measured between centres, hence the half difference. An untrimmed width of
    // 100, a rectangle 60 wide and an offset of 5 give 5 + 20 = 25 to 85; flipped, it is -5 + 20 =
    // 15 to 75, the exact mirror image.
    float x1 = (rel.x + (_untrimmedSize.width - _rect.size.width) * 0.5f) * sx;
    float y1 = (rel.y + (_untrimmedSize.height - _rect.size.height) * 0.5f) * sy;
    float x2 = x1 + _rect.size.width * sx;
    float y2 = y1 + _rect.size.height * sy;
    _quad.bl.x = x1;
    _quad.bl.y = y1;
    _quad.br.x = x2;
    _quad.br.y = y1;
    _quad.tl.x = x1;
    _quad.tl.y = y2;
    _quad.tr.x = x2;
    _quad.tr.y = y2;

    float aw = _texture ? static_cast<float>(_texture->getPixelsWide()) : 1.f;
    float ah = _texture ? static_cast<float>(_texture->getPixelsHigh()) : 1.f;
    // Texture coordinates are divided by these, so an empty texture falls back to one.
    if (aw <= 0.f || ah <= 0.f) {
        aw = ah = 1.f;
    }
    if (_rectRotated) {
        // Stored turned clockwise: the picture's left edge runs along the region's top.
        float left = _rect.origin.x / aw;
        // The rectangle holds the upright size, so width and height trade places in the texture.
        // At origin (100, 50), a picture 60 by 40 occupies x 100 to 140 and y 50 to 110.
        float right = (_rect.origin.x + _rect.size.height) / aw;
        float top = _rect.origin.y / ah;
        float bottom = (_rect.origin.y + _rect.size.width) / ah;
        // The picture's horizontal axis runs along v here, so a horizontal flip swaps top and
        // bottom, and a vertical one swaps left and right.
        if (_flippedX) {
            std::swap(top, bottom);
        }
        if (_flippedY) {
            std::swap(left, right);
        }
        _quad.bl.u = left;
        _quad.bl.v = top;
        _quad.br.u = left;
        _quad.br.v = bottom;
        _quad.tl.u = right;
        _quad.tl.v = top;
        _quad.tr.u = right;
        _quad.tr.v = bottom;
    } else {
        float left = _rect.origin.x / aw;
        float right = (_rect.origin.x + _rect.size.width) / aw;
        float top = _rect.origin.y / ah;
        float bottom = (_rect.origin.y + _rect.size.height) / ah;
        if (_flippedX) {
            std::swap(left, right);
        }
        if (_flippedY) {
            std::swap(top, bottom);
        }
        // Node space grows upwards while v grows down the picture, so the lower corners take the
        // bottom edge.
        _quad.bl.u = left;
        _quad.bl.v = bottom;
        _quad.br.u = right;
        _quad.br.v = bottom;
        _quad.tl.u = left;
        _quad.tl.v = top;
        _quad.tr.u = right;
        _quad.tr.v = top;
    }
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t) {
    if (!renderer || !_texture || _rect.size.width <= 0.f || _rect.size.height <= 0.f) {
        return;
    }
    // Colour goes into a copy at draw time, so changes of colour or opacity show without
    // rebuilding the stored quad.
    Quad q = _quad;
    Color4B c = vertexColor();
    q.bl.color = q.br.color = q.tl.color = q.tr.color = c;
    renderer->addQuad(getGlobalZOrder(), drawState(_texture.get()), q, transform);
}

}  // namespace engine
