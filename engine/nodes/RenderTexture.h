#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/nodes/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Node.h"

namespace engine {

class RenderTargetStorage;

// An off-screen picture (RGBA 8888 with a 24-bit depth and 8-bit stencil buffer) that nodes
// are drawn into between begin() and end(). One design unit is one pixel: world point (x, y)
// lands on pixel (x, y) counted from the bottom-left. The node shows the result through its
// sprite child, flipped vertically because the rows are stored bottom first. Works with no
// GPU too (drawn on the CPU then).
class RenderTexture : public Node {
  public:
    static RefPtr<RenderTexture> create(int width, int height);
    bool initWithWidthAndHeight(int width, int height);
    std::string getClassName() const override { return "RenderTexture"; }

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void beginWithClear(float r, float g, float b, float a, float depth);
    void beginWithClear(float r, float g, float b, float a, float depth, int stencil);
    // Closes the drawing; outside a frame being drawn it executes at once.
    void end();
    // Clears to the colour right away (begin, clear, end).
    void clear(float r, float g, float b, float a);

    // Draws a node into the open texture as if it had no parent. Between begin() and end().
    void drawNode(Node* node);
    // Queues a custom command into the open texture's drawing.
    void addCommand(std::function<void(RenderDevice&)> command);
    // The renderer that begin() queues into, for visiting nodes by hand.
    Renderer* getRenderer() const { return _renderer; }
    // The rectangle of world space that maps onto the texture; (0, 0, width, height) by
    // default.
    void setWorldRect(const Rect& world) { _world = world; }
    const Rect& getWorldRect() const { return _world; }

    Sprite* getSprite() const { return _sprite.get(); }
    Texture2D* getTexture() const { return _texture.get(); }
    int getPixelWidth() const { return _width; }
    int getPixelHeight() const { return _height; }

    // The pixel (from the bottom-left) as drawn so far; runs pending drawing first.
    Color4B readPixel(int x, int y);
    // A copy of the picture, top row first unless `flipImage` is false.
    RefPtr<Image> newImage(bool flipImage = true);
    bool saveToFile(const std::string& pngPath);

    RenderTexture();

  protected:
    ~RenderTexture() override;

  private:
    void beginInternal(bool clearColor, const Color4F& color, bool clearDepth, float depth,
                       bool clearStencil, int stencil);

    int _width = 0;
    int _height = 0;
    Rect _world;
    RefPtr<Texture2D> _texture;
    std::shared_ptr<RenderTargetStorage> _storage;
    RefPtr<Sprite> _sprite;
    Renderer* _renderer = nullptr;
    bool _open = false;
};

}  // namespace engine
