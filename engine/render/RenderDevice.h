#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class GLProgram;
class Texture2D;
class RenderTargetStorage;

// Where drawing lands: the window's framebuffer (storage null) or a render texture. `world`
// is the rectangle of world (design) space that maps onto `viewport`, in target pixels from
// the bottom-left.
struct RenderTarget {
    RenderTargetStorage* storage = nullptr;
    int width = 0;
    int height = 0;
    Rect viewport;
    Rect world;

    // The target pixels a world rectangle covers, cut to the target: x0, y0 inclusive from
    // the bottom-left, x1, y1 exclusive.
    struct PixelBox {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // The part both boxes cover (empty when they do not meet).
        PixelBox within(const PixelBox& outer) const;
    };
    PixelBox pixelsOf(const Rect& worldRect) const;
};

// Per-draw state of a batch.
struct DrawState {
    Texture2D* texture = nullptr;
    GLProgram* program = nullptr;
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
};

// What executes queued drawing: the GPU (GlDevice) or the CPU (SoftwareDevice, used with no
// GL context and by the pixel probe). The renderer sorts and batches; the device draws.
class RenderDevice {
  public:
    virtual ~RenderDevice() = default;
    virtual bool isGpu() const = 0;

    // The vertices of everything queued in one flush, handed over once: every drawing is a
    // run of quads of four vertices each (bottom-left, bottom-right, top-left, top-right; a
    // lone triangle repeats its last corner). The array outlives the flush's draws.
    virtual void setGeometry(const Vertex* vertices, std::size_t vertexCount) = 0;
    // The same, for a device that draws later: it may take the vector's storage and leave
    // other (emptied) storage in its place.
    virtual void takeGeometry(std::vector<Vertex>& vertices) {
        setGeometry(vertices.data(), vertices.size());
    }
    // Quads firstQuad .. firstQuad + count - 1 of the flush's vertices, as two triangles each.
    virtual void drawQuads(std::size_t firstQuad, std::size_t count, const DrawState& state) = 0;

    // A frame of the window starts or ends. Within a frame a device may hold back work that
    // can wait (the GPU device's uploads past their budget for drawing on the window: what
    // needs them shows a frame later); between frames, and for render textures, it holds back
    // nothing.
    virtual void beginFrame() {}
    virtual void endFrame() {}
    // Bytes of new pictures a frame may send to the GPU; the first always goes.
    virtual void setUploadBudget(std::size_t) {}

    virtual void pushTarget(const RenderTarget& target) = 0;
    virtual void popTarget() = 0;
    // Clears colour (premultiplied RGBA 0..1), depth and/or stencil of the current target.
    virtual void clear(bool color, const Color4F& rgba, bool depth, float depthValue, bool stencil,
                       int stencilValue) = 0;
    // RGBA of one pixel of the current target (x, y from the bottom-left).
    virtual Color4B readPixel(int x, int y) = 0;

    // Stencil clipping, nestable up to 8 levels: begin marks the stencil's shape (with an
    // alpha threshold below 1, texels at or under it leave no mark); content then draws only
    // inside (or, inverted, outside) every open clip; end closes the innermost clip.
    virtual void clipBegin(bool inverted, float alphaThreshold) = 0;
    virtual void clipContent() = 0;
    virtual void clipEnd() = 0;

    // Rectangular clipping, far cheaper than the stencil: drawing lands only inside the world
    // rectangle (and every scissor still open on this target) until the matching pop.
    virtual void pushScissor(const Rect& world) = 0;
    virtual void popScissor() = 0;
};

}  // namespace engine
