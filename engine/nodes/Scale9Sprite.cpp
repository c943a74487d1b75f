/*
 * Cuts a sprite frame into a three by three grid and stretches it to the node's size. Changes of
 * frame, insets, size or flip are stored and then passed to updateGeometry, which rebuilds a grid
 * of 16 corners with positions and texture coordinates. Drawing reads that grid, joins
 * neighbouring corners into nine quads and adds the current colour, so colour and opacity changes
 * need no rebuild. Until a frame is set there is no geometry and nothing is drawn.
 */
#include "engine/nodes/Scale9Sprite.h"

#include <algorithm>

#include "engine/nodes/SpriteFrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

RefPtr<Scale9Sprite> Scale9Sprite::create() {
    return createWith(&Scale9Sprite::init);
}

RefPtr<Scale9Sprite> Scale9Sprite::create(const std::string& file) {
    return createWith(&Scale9Sprite::initWithFile, file, Rect::ZERO, Rect::ZERO);
}

RefPtr<Scale9Sprite> Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    return createWith(&Scale9Sprite::initWithFile, file, Rect::ZERO, capInsets);
}

RefPtr<Scale9Sprite> Scale9Sprite::create(const std::string& file, const Rect& rect,
                                          const Rect& capInsets) {
    return createWith(&Scale9Sprite::initWithFile, file, rect, capInsets);
}

RefPtr<Scale9Sprite> Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame,
                                                         const Rect& capInsets) {
    return createWith(&Scale9Sprite::initWithSpriteFrame, frame, capInsets);
}

RefPtr<Scale9Sprite> Scale9Sprite::createWithSpriteFrameName(const std::string& name,
                                                             const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    return frame ? createWithSpriteFrame(frame, capInsets) : nullptr;
}

bool Scale9Sprite::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        return false;
    }
    // A rectangle without a positive width and height stands for the whole texture.
    Rect source = rect.size.width > 0.f && rect.size.height > 0.f
                      ? rect
                      : Rect{Vec2::ZERO, texture->getContentSize()};
    return initWithSpriteFrame(SpriteFrame::createWithTexture(texture, source), capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame || !frame->getTexture()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSpriteFrame(frame, capInsets);
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) {
        return;
    }
    _frame = frame;
    _capInsets = capInsets;
    // Setting a frame resets the size to the frame's own, so a preferred size has to be set
    // afterwards. The base class method is called directly because the override would build the
    // geometry a second time.
    Node::setContentSize(frame->getRect().size);
    updateGeometry();
}

Size Scale9Sprite::getOriginalSize() const {
    return _frame ? _frame->getRect().size : Size::ZERO;
}

void Scale9Sprite::setCapInsets(const Rect& insets) {
    _capInsets = insets;
    updateGeometry();
}

float Scale9Sprite::getInsetRight() const {
    // The right inset is not stored but derived: with a picture 30 wide, a centre starting at 8
    // and 12 wide leaves 30 - 8 - 12 = 10.
    return getOriginalSize().width - _capInsets.origin.x - _capInsets.size.width;
}

float Scale9Sprite::getInsetBottom() const {
    return getOriginalSize().height - _capInsets.origin.y - _capInsets.size.height;
}

void Scale9Sprite::setInsetLeft(float v) {
    // Read before the origin moves, because the right inset is computed from it. With a picture 30
    // wide and insets 8 and 10, a new left of 5 gives a centre 15 wide, and the right inset is
    // still 10.
    float right = getInsetRight();
    _capInsets.origin.x = v;
    _capInsets.size.width = getOriginalSize().width - v - right;
    updateGeometry();
}

void Scale9Sprite::setInsetTop(float v) {
    // As with the left inset, the opposite side is saved first so that the centre's height absorbs
    // the change.
    float bottom = getInsetBottom();
    _capInsets.origin.y = v;
    _capInsets.size.height = getOriginalSize().height - v - bottom;
    updateGeometry();
}

void Scale9Sprite::setInsetRight(float v) {
    // The centre's origin stays put, so the left inset is unaffected and the width alone changes.
    _capInsets.size.width = getOriginalSize().width - _capInsets.origin.x - v;
    updateGeometry();
}

void Scale9Sprite::setInsetBottom(float v) {
    _capInsets.size.height = getOriginalSize().height - _capInsets.origin.y - v;
    updateGeometry();
}

void Scale9Sprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
    updateGeometry();
}

void Scale9Sprite::setFlippedX(bool flipped) {
    _flippedX = flipped;
    updateGeometry();
}

void Scale9Sprite::setFlippedY(bool flipped) {
    _flippedY = flipped;
    updateGeometry();
}

void Scale9Sprite::updateGeometry() {
    if (!_frame) {
        return;
    }
    const Rect& frameRect = _frame->getRect();
    float w = frameRect.size.width;
    float h = frameRect.size.height;
    Rect insets = _capInsets;
    // Only a rectangle that is zero in all four values selects the thirds: a picture 30 wide is
    // then split at 10 and 20. A zero-sized centre at another origin is used as given.
    if (insets.size.width == 0.f && insets.size.height == 0.f && insets.origin.x == 0.f &&
        insets.origin.y == 0.f) {
        insets = {w / 3.f, h / 3.f, w / 3.f, h / 3.f};
    }
    // Source splits, clamped into the picture.
    float left = std::clamp(insets.origin.x, 0.f, w);
    // The right cap may take at most what the left one leaves, so the two never overlap in the
    // source. With a width of 30 and an origin of 40, left becomes 30 and right 0.
    float right = std::clamp(w - insets.origin.x - insets.size.width, 0.f, w - left);
    float top = std::clamp(insets.origin.y, 0.f, h);
    float bottom = std::clamp(h - insets.origin.y - insets.size.height, 0.f, h - top);

    Size size = getContentSize();
    float dl = left, dr = right, db = bottom, dt = top;
    // Caps of 10 and 20 in a node 15 wide are scaled by 15 / 30 to 5 and 10, and the centre column
    // gets no width. The source splits keep their values, so the caps are squeezed, not cropped.
    // The second test prevents a division by zero when the size is negative and both caps are
    // zero.
    if (left + right > size.width && left + right > 0.f) {
        float k = std::max(size.width, 0.f) / (left + right);
        dl *= k;
        dr *= k;
    }
    if (top + bottom > size.height && top + bottom > 0.f) {
        float k = std::max(size.height, 0.f) / (top + bottom);
        db *= k;
        dt *= k;
    }
    // The centre takes what the caps leave: with caps of 10 and 20 in a node 100 wide, the columns
    // start at 0, 10 and 80.
    float xs[4] = {0.f, dl, size.width - dr, size.width};
    float ys[4] = {0.f, db, size.height - dt, size.height};
    // Source columns (from the left) and rows (from the top), matched to xs and ys.
    float sx[4] = {0.f, left, w - right, w};
    float sy[4] = {h, h - bottom, top, 0.f};
    if (_flippedX) {
        std::reverse(std::begin(sx), std::end(sx));
    }
    if (_flippedY) {
        std::reverse(std::begin(sy), std::end(sy));
    }
    Texture2D* texture = _frame->getTexture();
    // The lower bound of one keeps the divisions below valid for a texture that reports no pixels.
    float aw = static_cast<float>(std::max(1, texture->getPixelsWide()));
    float ah = static_cast<float>(std::max(1, texture->getPixelsHigh()));
    bool rotated = _frame->isRotated();
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            Vertex& v = _vertices[row * 4 + col];
            v.x = xs[col];
            v.y = ys[row];
            float px = sx[col];
            float py = sy[row];
            // For a rotated frame at (100, 50) whose upright size is 30 by 20, the picture's
            // top-left corner is read from (120, 50), the top right of the stored region.
            if (rotated) {
                // Stored turned clockwise: picture x runs down the region, y runs leftwards.
                v.u = (frameRect.origin.x + (h - py)) / aw;
                v.v = (frameRect.origin.y + px) / ah;
            } else {
                v.u = (frameRect.origin.x + px) / aw;
                v.v = (frameRect.origin.y + py) / ah;
            }
        }
    }
}

void Scale9Sprite::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t) {
    if (!renderer || !_frame) {
        return;
    }
    // The 4 x 4 grid of corners, bottom row first, makes nine quads.
    Color4B c = vertexColor();
    Quad q[9];
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Corner i + 1 lies to the right and i + 4 above. The cell in row 1, column 2 has i =
            // 6 and uses corners 6, 7, 10 and 11.
            int i = row * 4 + col;
            Quad& cell = q[row * 3 + col];
            cell.bl = _vertices[i];
            cell.br = _vertices[i + 1];
            cell.tl = _vertices[i + 4];
            cell.tr = _vertices[i + 5];
            cell.bl.color = cell.br.color = cell.tl.color = cell.tr.color = c;
        }
    }
    renderer->addQuads(getGlobalZOrder(), drawState(_frame->getTexture()), q, 9, transform);
}

}  // namespace engine
