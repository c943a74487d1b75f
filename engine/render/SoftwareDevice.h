#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

class Image;

// Draws on the CPU into render-texture pixels, with the same rules as the GPU path: pixel
// centres sampled, bilinear texture lookup, premultiplied blending, 8-bit stencil clipping.
// Used when there is no GL context and by the pixel probe.
class SoftwareDevice : public RenderDevice {
  public:
    bool isGpu() const override { return false; }
    void setGeometry(const Vertex* vertices, std::size_t vertexCount) override;
    void drawQuads(std::size_t firstQuad, std::size_t count, const DrawState& state) override;
    void pushTarget(const RenderTarget& target) override;
    void popTarget() override;
    void clear(bool color, const Color4F& rgba, bool depth, float depthValue, bool stencil,
               int stencilValue) override;
    Color4B readPixel(int x, int y) override;
    void clipBegin(bool inverted, float alphaThreshold) override;
    void clipContent() override;
    void clipEnd() override;
    void pushScissor(const Rect& world) override;
    void popScissor() override;

  private:
    struct Clip {
        bool active = true;
    };
    struct TargetState {
        RenderTarget target;
        Image* color = nullptr;
        std::uint8_t* stencil = nullptr;
        std::vector<Clip> clips;
        std::vector<RenderTarget::PixelBox> scissors;
        // World to target pixels.
        float sx = 1.f, sy = 1.f, ox = 0.f, oy = 0.f;
    };

    void drawTriangle(const TargetState& t, const Vertex& a, const Vertex& b, const Vertex& c,
                      const DrawState& state);
    std::uint8_t activeLevels(const TargetState& t) const;

    const Vertex* _vertices = nullptr;
    std::size_t _vertexCount = 0;
    std::vector<TargetState> _targets;
    bool _writingStencil = false;
    bool _writeInverted = false;
    float _alphaThreshold = 1.f;
};

}  // namespace engine
