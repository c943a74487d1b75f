#pragma once

#include <string>

#include "engine/nodes/DrawableNode.h"
#include "engine/nodes/SpriteFrame.h"

namespace engine {

// A nine-slice picture: the cap insets (the centre rectangle, in the source picture's
// pixels from its top-left) split it into corners that keep their size, edges that stretch
// one way and a centre that stretches both ways. Zero insets use the middle third. When the
// size is smaller than the two caps together, the caps shrink proportionally.
class Scale9Sprite : public DrawableNode {
  public:
    static RefPtr<Scale9Sprite> create();
    // Null when the file cannot be loaded.
    static RefPtr<Scale9Sprite> create(const std::string& file);
    static RefPtr<Scale9Sprite> create(const std::string& file, const Rect& capInsets);
    // `rect` is the source rectangle inside the file.
    static RefPtr<Scale9Sprite> create(const std::string& file, const Rect& rect,
                                       const Rect& capInsets);
    static RefPtr<Scale9Sprite> createWithSpriteFrame(SpriteFrame* frame,
                                                      const Rect& capInsets = Rect::ZERO);
    static RefPtr<Scale9Sprite> createWithSpriteFrameName(const std::string& name,
                                                          const Rect& capInsets = Rect::ZERO);

    bool init() override;
    bool initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets);
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    std::string getClassName() const override { return "Scale9Sprite"; }

    void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return _capInsets; }
    void setInsetLeft(float v);
    void setInsetTop(float v);
    void setInsetRight(float v);
    void setInsetBottom(float v);
    float getInsetLeft() const { return _capInsets.origin.x; }
    float getInsetTop() const { return _capInsets.origin.y; }
    float getInsetRight() const;
    float getInsetBottom() const;

    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    Size getOriginalSize() const;
    void setContentSize(const Size& size) override;

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    // The 16 corners of the slices in the node's space, row by row from the bottom.
    const Vertex* getVertices() const { return _vertices; }

    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

    Scale9Sprite() = default;

  private:
    void updateGeometry();

    RefPtr<SpriteFrame> _frame;
    Rect _capInsets;
    bool _flippedX = false;
    bool _flippedY = false;
    Vertex _vertices[16];
};

}  // namespace engine
