#pragma once

#include <memory>

#include "engine/base/Types.h"

namespace engine {

class Node;
class Renderer;
class RenderTargetStorage;

// Answers "what colour does this node's own drawing have at this point" on the CPU, from the
// decoded pixels textures keep: the node and its subtree are drawn in isolation (no
// ancestors, no siblings; its own visibility, texture, colour and opacity as they are now)
// by the software renderer into a single pixel centred on the point. No GPU read-back.
class PixelProbe {
  public:
    PixelProbe();
    ~PixelProbe();
    PixelProbe(const PixelProbe&) = delete;
    PixelProbe& operator=(const PixelProbe&) = delete;

    // Premultiplied RGBA at a world (design) point.
    Color4B colorAt(Node* node, const Vec2& worldPoint);
    // Premultiplied RGBA at a point in the node's own space.
    Color4B colorAtLocal(Node* node, const Vec2& nodePoint);
    // True when any channel is non-zero at the world point.
    bool hitTest(Node* node, const Vec2& worldPoint);

  private:
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<RenderTargetStorage> _target;
};

}  // namespace engine
