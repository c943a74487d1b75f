#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class GLProgram;
class Node;
class Texture2D;

// Collects what nodes draw during a visit and executes it on a device. Commands run sorted
// by global z-order (stable, so equal z keeps scene-graph order); consecutive triangle
// commands with the same texture, program and blend are drawn as one batch. Group commands
// keep a nested sequence (clipping, render targets) together at their place in the order.
class Renderer {
  public:
    struct Stats {
        unsigned drawCalls = 0;
        unsigned quads = 0;
        unsigned triangles = 0;
        unsigned commands = 0;
    };

    explicit Renderer(std::unique_ptr<RenderDevice> device);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    RenderDevice* getDevice() const { return _device.get(); }
    bool isGpu() const { return _device->isGpu(); }

    // --- queueing (during a visit) ----------------------------------------------------------
    // Vertices are in the space `transform` maps to world space. A null texture draws white,
    // a null program the standard position-texture-colour one.
    void addTriangles(float globalZ, const DrawState& state, const Vertex* vertices,
                      std::size_t vertexCount, const std::uint16_t* indices, std::size_t indexCount,
                      const AffineTransform& transform, unsigned quadCount = 0);
    void addQuad(float globalZ, const DrawState& state, const Quad& quad,
                 const AffineTransform& transform);
    using CustomFunction = std::function<void(RenderDevice&)>;
    void addCustom(float globalZ, CustomFunction function);
    // Commands queued until popGroup() form one group placed at globalZ.
    void pushGroup(float globalZ);
    void popGroup();
    std::size_t getGroupDepth() const { return _stack.size() - 1; }

    // --- execution ---------------------------------------------------------------------
    // Executes and drops everything queued so far, at once. Does nothing while a group is
    // still open or from inside a command that is being executed.
    void flush();
    // One frame onto the given target: clear (unless the caller already did), visit the
    // scene, execute.
    void render(Node* scene, const RenderTarget& target, const Color4F& clearColor,
                bool clear = true);

    // True while render() is visiting and executing a frame.
    bool isRenderingFrame() const { return _inFrame; }

    // Counts since the last resetStats() (render() resets them at the start of a frame).
    const Stats& getStats() const { return _stats; }
    void resetStats() { _stats = {}; }
    // The counts of the last frame drawn by render().
    const Stats& getLastFrameStats() const { return _lastFrame; }

  private:
    struct Command {
        enum Kind : std::uint8_t { TRIANGLES, CUSTOM, GROUP };
        Kind kind = TRIANGLES;
        float z = 0.f;
        std::uint32_t first = 0;  // triangles: first index; custom: function; group: queue
        std::uint32_t count = 0;
        std::uint32_t quads = 0;
        DrawState state;
    };
    using Queue = std::vector<Command>;

    // Everything queued since the last flush.
    struct Frame {
        std::vector<Queue> queues;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<CustomFunction> customs;
        std::vector<RefPtr<Ref>> kept;
    };

    // One device call of a flush, planned before the geometry goes to the device.
    struct Op {
        bool custom = false;
        std::uint32_t first = 0;  // draw: first index; custom: function
        std::uint32_t count = 0;
        DrawState state;
    };

    DrawState resolve(const DrawState& state);
    void keep(Ref* object);
    Queue& current() { return _frame.queues[_stack.back()]; }
    void planQueue(Frame& frame, std::size_t index);
    void addToBatch(Frame& frame, const Command& c);

    std::unique_ptr<RenderDevice> _device;
    Frame _frame;
    Frame _spare;
    std::vector<std::size_t> _stack;
    Ref* _lastKept[2] = {nullptr, nullptr};
    RefPtr<Texture2D> _defaultTexture;
    RefPtr<GLProgram> _defaultProgram;

    // The device calls of the flush being planned; the last draw is the open batch.
    std::vector<Op> _ops;
    bool _batchOpen = false;

    bool _executing = false;
    bool _inFrame = false;
    Stats _stats;
    Stats _lastFrame;
};

}  // namespace engine
