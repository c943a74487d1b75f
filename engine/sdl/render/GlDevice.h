#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTargetStorage.h"
#include "engine/sdl/render/GlCommandBuffer.h"

namespace engine {

class RenderThread;

// Draws on the GPU (GL 3.3 core, or GLES 3.0: only calls and shader features both have are
// used). Every decision (batches, uploads and their budget, clip and target state) is made
// on the calling thread; the GL calls themselves run either at once, on the thread whose
// context is current, or, given a render thread, recorded and run there a frame behind.
// GL objects are known to the rest of the engine by this device's own handles, so pictures,
// programs and render targets never touch GL names, and their deletion runs on the render
// thread after everything recorded before it.
class GlDevice : public RenderDevice {
  public:
    // Needs the context current on this thread, or on `thread` when one is given. Null
    // (with the reason in `error`) when entry points are missing.
    static std::unique_ptr<GlDevice> create(bool gles, std::string* error,
                                            RenderThread* thread = nullptr);
    ~GlDevice() override;

    bool isGpu() const override { return true; }
    void setGeometry(const Vertex* vertices, std::size_t vertexCount) override;
    void takeGeometry(std::vector<Vertex>& vertices) override;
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
    // The same from the window's framebuffer, whatever the current target.
    void readWindowPixels(int x, int y, int width, int height, std::uint8_t* out);

    // Runs `work` where the context is current, after everything recorded before it (at
    // once without a render thread).
    template <class F>
    void record(F&& work) {
        if (_recording) {
            _recording->push(std::forward<F>(work));
        } else {
            work();
        }
    }
    // Hands what is recorded to the render thread once the frame before it is done.
    void submit();
    // Returns once everything recorded so far has run.
    void sync();
    bool isThreaded() const { return _thread != nullptr; }
    // Starts linking a program the first frames will need, without waiting for it: with a
    // render thread the link overlaps the main thread's own start-up.
    void warmUp(GLProgram* program);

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
    // GL names behind the device's handles; touched only where the context is current.
    struct Objects;
    // Handles of one kind: 0 is none, freed ones are used again.
    struct Handles {
        unsigned next = 1;
        std::vector<unsigned> spare;
        unsigned take();
        void give(unsigned handle) { spare.push_back(handle); }
    };

    // Filled on the render thread; read on the main thread after a sync.
    struct LinkedProgram {
        unsigned name = 0;
        int mvp = -1, mv = -1, texture = -1, alphaThreshold = -1;
    };
    struct PendingLink {
        GLProgram* program = nullptr;
        unsigned handle = 0;
        std::shared_ptr<LinkedProgram> linked;
        bool compilerReleased = false;
    };

    GlDevice(bool gles, RenderThread* thread);
    // Records the program's link (once) for ensureProgram to wait for.
    void prepareProgram(GLProgram* program);
    bool ensureProgram(GLProgram* program);
    void ensureQuadIndices(std::size_t quads);
    // Sends a flush's vertices; with a render thread `owner` (holding them) gives up its
    // storage to the recording.
    void sendGeometry(const Vertex* vertices, std::size_t count, std::vector<Vertex>* owner);
    // False when the picture's upload waits for a later frame (nothing is bound then).
    bool bindTexture(Texture2D* texture, bool mayWait = false);
    // Sends the picture's changed part, or all of it (then true).
    bool upload(Texture2D* texture, bool fresh);
    void ensureFramebuffer(RenderTargetStorage* storage);
    void readFramebuffer(unsigned framebuffer, int width, int height, std::uint8_t* out);
    void applyTarget(const TargetState& state);
    void applyContentStencil(const TargetState& state);
    void applyScissor(const TargetState& state);

    static void releaseTexture(unsigned handle, std::uint64_t generation);
    static void releaseProgram(unsigned handle, std::uint64_t generation);
    static void releaseTarget(const RenderTargetStorage::GpuHandle& handle);

    bool _gles;
    std::uint64_t _generation;
    RenderThread* _thread;
    // With a render thread: the buffer being recorded and the one handed over last.
    GlCommandBuffer _buffers[2];
    GlCommandBuffer* _recording = nullptr;
    GlCommandBuffer* _inFlight = nullptr;
    std::unique_ptr<Objects> _objects;
    Handles _textureHandles;
    Handles _programHandles;
    std::vector<PendingLink> _pendingLinks;
    Handles _targetHandles;
    unsigned _boundTexture = 0;
    unsigned _boundProgram = 0;
    // The vertex buffer grows and is reused, never remade per frame. The index buffer holds
    // the quad pattern for this many quads, written only when it has to grow.
    std::size_t _vboBytes = 0;
    std::size_t _quadCapacity = 0;
    std::vector<TargetState> _targets;
    BlendFunc _blend{0xffffffffu, 0xffffffffu};
    bool _inFrame = false;
    unsigned _framesRecorded = 0;
    std::size_t _uploadBudget = 8u << 20;
    std::size_t _uploaded = 0;
    bool _writingStencil = false;
    float _stencilAlphaThreshold = 1.f;
};

}  // namespace engine
