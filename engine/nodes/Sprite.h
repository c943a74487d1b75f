#pragma once

#include <string>

#include "engine/nodes/DrawableNode.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A textured rectangle: a texture (or a sprite frame of a sheet), a rectangle of it, flips,
// and the node's colour and opacity.
class Sprite : public DrawableNode {
  public:
    static RefPtr<Sprite> create();
    // Null when the file cannot be loaded.
    static RefPtr<Sprite> create(const std::string& file);
    static RefPtr<Sprite> create(const std::string& file, const Rect& rect);
    static RefPtr<Sprite> createWithTexture(Texture2D* texture);
    static RefPtr<Sprite> createWithTexture(Texture2D* texture, const Rect& rect,
                                            bool rotated = false);
    static RefPtr<Sprite> createWithSpriteFrame(SpriteFrame* frame);
    // Null when the shared sprite-frame cache has no such frame.
    static RefPtr<Sprite> createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithFileAndRect(const std::string& file, const Rect& rect);
    bool initWithTexture(Texture2D* texture);
    bool initWithTextureRect(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);

    std::string getClassName() const override { return "Sprite"; }

    // Shows the whole of the new texture.
    void setTexture(Texture2D* texture);
    void setTexture(const std::string& file);
    Texture2D* getTexture() const { return _texture.get(); }

    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }

    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    // A frame describing what is shown now.
    RefPtr<SpriteFrame> getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    void setContentSize(const Size& size) override;

    // The four corners in the node's space (colours are filled in when drawing).
    const Quad& getQuad() const { return _quad; }

    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

    Sprite() = default;

  private:
    void updateQuad();

    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _unflippedOffset;
    Size _untrimmedSize;
    bool _flippedX = false;
    bool _flippedY = false;
    Quad _quad;
};

}  // namespace engine
