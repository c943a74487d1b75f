#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

// Draws on the GPU through the GL context current on this thread (GL 3.3 core, or GLES 3.0:
// only calls and shader features both have are used).
class GlDevice : public RenderDevice {
  public:
    // Needs a current context. Null (with the reason in `error`) when entry points are
    // missing.
    static std::unique_ptr<GlDevice> create(bool gles, std::string* error);
    ~GlDevice() override;

    bool isGpu() const override { return true; }
    void setGeometry(const Vertex* vertices, std::size_t vertexCount) override;
    void drawQuads(std::size_t firstQuad, std::size_t count, const DrawState& state) override;
    void beginFrame() override;
    void endFrame() override;
    void setUploadBudget(std::size_t bytes) override { _uploadBudget = bytes; }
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

    // Reads a rectangle of the current target, bottom row first, RGBA.
    void readPixels(int x, int y, int width, int height, std::uint8_t* out);
    // The context the device's objects belong to; bumped for every new device.
    static std::uint64_t currentGeneration();

  private:
    struct Clip {
        bool inverted = false;
        bool active = true;  // false past the stencil's 8 levels
    };
    struct TargetState {
        RenderTarget target;
        unsigned framebuffer = 0;
        float projection[16] = {};
        std::vector<Clip> clips;
        std::vector<RenderTarget::PixelBox> scissors;
    };

    explicit GlDevice(bool gles);
    bool ensureProgram(GLProgram* program);
    void ensureQuadIndices(std::size_t quads);
    // False when the picture's upload waits for a later frame (nothing is bound then).
    bool bindTexture(Texture2D* texture, bool mayWait = false);
    void ensureFramebuffer(RenderTargetStorage* storage);
    void applyTarget(const TargetState& state);
    void applyContentStencil(const TargetState& state);
    static void applyScissor(const TargetState& state);

    bool _gles;
    std::uint64_t _generation;
    unsigned _vao = 0;
    unsigned _vbo = 0;
    unsigned _ibo = 0;
    // The vertex buffer grows and is reused, never remade per frame. The index buffer holds
    // the quad pattern for this many quads, written only when it has to grow.
    std::size_t _vboBytes = 0;
    std::size_t _quadCapacity = 0;
    std::vector<TargetState> _targets;
    GLProgram* _program = nullptr;
    Texture2D* _texture = nullptr;
    BlendFunc _blend{0xffffffffu, 0xffffffffu};
    bool _inFrame = false;
    std::size_t _uploadBudget = 8u << 20;
    std::size_t _uploaded = 0;
    bool _writingStencil = false;
    float _stencilAlphaThreshold = 1.f;
};

}  // namespace engine
