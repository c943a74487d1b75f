#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/BatchPlanner.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class GLProgram;
class Node;
class Texture2D;

// Collects what nodes draw during a visit and executes it on a device. Commands run sorted
// by global z-order (stable, so equal z keeps scene-graph order); consecutive drawing
// commands with the same texture, program and blend are drawn as one batch. Group commands
// keep a nested sequence (clipping, render targets) together at their place in the order.
// Everything is queued as quads, so the device's quad index pattern serves every draw and no
// indices are written per frame.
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
                 const AffineTransform& transform) {
        addQuads(globalZ, state, &quad, 1, transform);
    }
    void addQuads(float globalZ, const DrawState& state, const Quad* quads, std::size_t count,
                  const AffineTransform& transform);
    using CustomFunction = std::function<void(RenderDevice&)>;
    void addCustom(float globalZ, CustomFunction function);
    // Commands queued until popGroup() form one group placed at globalZ.
    void pushGroup(float globalZ);
    void popGroup();
    // A stencil clip placed at globalZ: what is queued after pushClip() is its shape, after
    // clipContent() what it clips, up to popClip(). Clips of the same kind that do not reach
    // into each other share one stencil pass.
    void pushClip(float globalZ, bool inverted, float alphaThreshold);
    void clipContent();
    void popClip();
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
    using Command = BatchPlanner::Command;
    using Queue = BatchPlanner::Queue;

    // Everything queued since the last flush.
    struct Frame {
        std::vector<Queue> queues;
        std::vector<Vertex> vertices;
        std::vector<CustomFunction> customs;
        std::vector<RefPtr<Ref>> kept;
    };

    DrawState resolve(const DrawState& state);
    void keep(Ref* object);
    Queue& current() { return _frame.queues[_stack.back()]; }
    Vertex* appendQuads(std::size_t count);
    void commitQuads(float globalZ, const DrawState& state, std::size_t count, unsigned quads,
                     std::size_t triangles);
    std::size_t newQueue();

    std::unique_ptr<RenderDevice> _device;
    Frame _frame;
    Frame _spare;
    std::vector<std::size_t> _stack;
    Ref* _lastKept[2] = {nullptr, nullptr};
    RefPtr<Texture2D> _defaultTexture;
    RefPtr<GLProgram> _defaultProgram;

    BatchPlanner _planner;
    std::vector<BatchPlanner::Op> _ops;

    bool _executing = false;
    bool _inFrame = false;
    Stats _stats;
    Stats _lastFrame;
};

}  // namespace engine
