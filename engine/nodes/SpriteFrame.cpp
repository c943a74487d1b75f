/*
 * Builds sprite frames for a texture; the short factory passes on to the full one, where the
 * fields are filled in.
 */
#include "engine/nodes/SpriteFrame.h"

namespace engine {

// Treats the rectangle as an untrimmed, unrotated picture: zero offset, original size equal to the
// rectangle's size.
RefPtr<SpriteFrame> SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

RefPtr<SpriteFrame> SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect,
                                                   bool rotated, const Vec2& offset,
                                                   const Size& originalSize) {
    if (!texture) {
        return nullptr;
    }
    auto frame = makeRef<SpriteFrame>();
    frame->_texture = texture;
    frame->_rect = rect;
    frame->_rotated = rotated;
    frame->_offset = offset;
    frame->_originalSize = originalSize;
    return frame;
}

}  // namespace engine
