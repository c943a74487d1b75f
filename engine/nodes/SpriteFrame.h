#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A piece of a texture shown as one picture: its rectangle in the texture (pixels, y down),
// whether it is stored turned 90 degrees clockwise, the trim offset of its centre from the
// original picture's centre (y up), and the original (untrimmed) size.
class SpriteFrame : public Ref {
  public:
    static RefPtr<SpriteFrame> createWithTexture(Texture2D* texture, const Rect& rect);
    static RefPtr<SpriteFrame> createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                                 const Vec2& offset, const Size& originalSize);

    Texture2D* getTexture() const { return _texture.get(); }
    void setTexture(Texture2D* texture) { _texture = texture; }
    const Rect& getRect() const { return _rect; }
    void setRect(const Rect& rect) { _rect = rect; }
    bool isRotated() const { return _rotated; }
    const Vec2& getOffset() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }

    SpriteFrame() = default;

  private:
    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

}  // namespace engine
