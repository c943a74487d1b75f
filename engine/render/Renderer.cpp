/*
 * Turns the drawing calls of a scene visit into commands and later replays them on the device. The
 * add calls transform corners to world space at once, append them to one shared vertex array and
 * leave a command in the queue on top of _stack. Groups and clips open further queues, which their
 * commands refer to by index. flush() swaps the two frames, lets the planner turn queues into a
 * flat list of ops and runs these in order. render() puts a visit and a flush between pushing and
 * popping the target.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/GLProgram.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

// Queue 0 is the root. Its index stays at the bottom of the stack, so current() has a queue to
// return even with no group open.
Renderer::Renderer(std::unique_ptr<RenderDevice> device) : _device(std::move(device)) {
    _frame.queues.emplace_back();
    _stack.push_back(0);
}

Renderer::~Renderer() = default;

// Replaces null entries with the defaults before commitQuads compares states, so a draw with no
// texture and one that names the white texture can share a command.
DrawState Renderer::resolve(const DrawState& state) {
    DrawState s = state;
    // Looked up once a flush: every untextured or default-shaded draw shares them.
    if (!s.texture) {
        if (!_defaultTexture) {
            _defaultTexture = Graphics::getInstance()->getWhiteTexture();
        }
        s.texture = _defaultTexture.get();
    }
    if (!s.program) {
        if (!_defaultProgram) {
            _defaultProgram = Graphics::getInstance()->getShaderCache()->getGLProgram(
                GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
        }
        s.program = _defaultProgram.get();
    }
    keep(s.texture);
    keep(s.program);
    return s;
}

// Commands hold raw pointers; keep what they point at alive until they ran.
void Renderer::keep(Ref* object) {
    // Two slots are enough for a run of draws that alternate between one texture and one program:
    // neither is recorded again. An object that comes back after others is recorded a second time,
    // which costs just another reference.
    if (!object || object == _lastKept[0] || object == _lastKept[1]) {
        return;
    }
    _lastKept[1] = _lastKept[0];
    _lastKept[0] = object;
    _frame.kept.emplace_back(object);
}

// Room for `count` quads at the end of the frame's vertices, for the caller to fill before
// it commits them.
Vertex* Renderer::appendQuads(std::size_t count) {
    std::vector<Vertex>& v = _frame.vertices;
    // Growing the array may move it, so the returned pointer is good only until the next append.
    std::size_t at = v.size();
    v.resize(at + count * 4);
    return v.data() + at;
}

// Queues the last `count` quads written. They extend the previous command when it continues
// right before them with the same state and they touch what it draws (a crowd of sprites stays
// one command; pictures far apart stay apart, so each can find its own batch).
void Renderer::commitQuads(float globalZ, const DrawState& state, std::size_t count, unsigned quads,
                           std::size_t triangles) {
    DrawState s = resolve(state);
    const std::vector<Vertex>& v = _frame.vertices;
    // Commands count in quads, not vertices: with 12 vertices stored and count 1, first is 12 / 4
    // - 1 = 2.
    auto first = static_cast<std::uint32_t>(v.size() / 4 - count);
    DrawBounds box;
    for (std::size_t i = static_cast<std::size_t>(first) * 4; i < v.size(); ++i) {
        box.add(v[i].x, v[i].y);
    }
    Queue& q = current();
    auto n = static_cast<std::uint32_t>(count);
    if (!q.empty()) {
        Command& last = q.back();
        // A command describes one unbroken run of quads, hence the test that the new ones start
        // where the last ended. The z values must be exactly equal, since merged quads are sorted
        // as one.
        if (last.kind == Command::QUADS && last.z == globalZ && last.state.texture == s.texture &&
            last.state.program == s.program && last.state.blend == s.blend &&
            last.first + last.count == first && last.bounds.touches(box)) {
            last.count += n;
            last.quads += quads;
            last.triangles += static_cast<std::uint32_t>(triangles);
            last.bounds.add(box);
            return;
        }
    }
    Command c;
    c.kind = Command::QUADS;
    c.z = globalZ;
    c.first = first;
    c.count = n;
    c.quads = quads;
    c.triangles = static_cast<std::uint32_t>(triangles);
    c.state = s;
    c.bounds = box;
    q.push_back(c);
}

// Indices that do not fill a last triangle are dropped: 7 indices give 2 triangles. quadCount goes
// into the command's statistics and has no effect on the vertices.
void Renderer::addTriangles(float globalZ, const DrawState& state, const Vertex* vertices,
                            std::size_t vertexCount, const std::uint16_t* indices,
                            std::size_t indexCount, const AffineTransform& transform,
                            unsigned quadCount) {
    if (!vertices || !indices || vertexCount == 0 || indexCount < 3) {
        return;
    }
    // Each triangle becomes a quad whose second triangle has no area.
    std::size_t triangles = indexCount / 3;
    Vertex* out = appendQuads(triangles);
    // An index past the end of the vertices falls back to vertex 0, so nothing is read outside the
    // caller's array.
    auto at = [&](std::size_t i) {
        return transformVertex(transform, vertices[indices[i] < vertexCount ? indices[i] : 0]);
    };
    for (std::size_t t = 0; t < triangles; ++t, out += 4) {
        out[0] = at(3 * t);
        out[1] = at(3 * t + 1);
        out[2] = at(3 * t + 2);
        out[3] = out[2];
    }
    commitQuads(globalZ, state, triangles, quadCount, triangles);
}

void Renderer::addQuads(float globalZ, const DrawState& state, const Quad* quads, std::size_t count,
                        const AffineTransform& transform) {
    if (!quads || count == 0) {
        return;
    }
    Vertex* out = appendQuads(count);
    for (std::size_t i = 0; i < count; ++i, out += 4) {
        // The corners must be written in this order, because the device forms its two triangles
        // from their positions in the run.
        out[0] = transformVertex(transform, quads[i].bl);
        out[1] = transformVertex(transform, quads[i].br);
        out[2] = transformVertex(transform, quads[i].tl);
        out[3] = transformVertex(transform, quads[i].tr);
    }
    commitQuads(globalZ, state, count, static_cast<unsigned>(count), count * 2);
}

// The command holds just an index into customs. Nothing is passed to keep() here, so whatever the
// function captures has to stay valid until the flush.
void Renderer::addCustom(float globalZ, CustomFunction function) {
    if (!function) {
        return;
    }
    Command c;
    c.kind = Command::CUSTOM;
    c.z = globalZ;
    c.first = static_cast<std::uint32_t>(_frame.customs.size());
    _frame.customs.push_back(std::move(function));
    current().push_back(c);
}

// Returns an index because a reference would not survive the vector growing with the next queue.
std::size_t Renderer::newQueue() {
    _frame.queues.emplace_back();
    return _frame.queues.size() - 1;
}

void Renderer::pushGroup(float globalZ) {
    Command c;
    c.kind = Command::GROUP;
    c.z = globalZ;
    // The queue is made before current() is called, as adding it may move the others. The command
    // goes into the parent's queue; only after that does the new queue become the current one.
    std::size_t queue = newQueue();
    c.first = static_cast<std::uint32_t>(queue);
    current().push_back(c);
    _stack.push_back(queue);
}

void Renderer::popGroup() {
    if (_stack.size() > 1) {
        _stack.pop_back();
    }
}

void Renderer::pushClip(float globalZ, bool inverted, float alphaThreshold) {
    Command c;
    c.kind = Command::CLIP;
    c.z = globalZ;
    c.inverted = inverted;
    c.alphaThreshold = alphaThreshold;
    std::size_t stencil = newQueue();
    std::size_t content = newQueue();
    // For a clip, first and count are both queue indices: the stencil's and the content's.
    c.first = static_cast<std::uint32_t>(stencil);
    c.count = static_cast<std::uint32_t>(content);
    current().push_back(c);
    // The content's queue stands under the stencil's until clipContent().
    _stack.push_back(content);
    _stack.push_back(stencil);
}

void Renderer::clipContent() {
    // An open clip means at least three entries: the root, the content and the stencil. The stack
    // does not tell clips from groups, so the calls must be balanced.
    if (_stack.size() > 2) {
        _stack.pop_back();
    }
}

// Takes one entry off, the content's queue, so clipContent() has to have removed the stencil's
// before.
void Renderer::popClip() {
    popGroup();
}

void Renderer::flush() {
    if (_executing || _stack.size() > 1) {
        return;
    }
    // Commands queued while these run go to the next flush. The two frames trade places and
    // keep their storage, so a steady scene allocates nothing per frame.
    std::swap(_frame, _spare);
    // From here `frame` is what was queued, and _frame is the one emptied by the previous flush.
    Frame& frame = _spare;
    // Commands that use the defaults still have live pointers, as resolve() also recorded them in
    // the frame's kept list.
    _defaultTexture.reset();
    _defaultProgram.reset();
    // On the first flush the spare frame has no queue yet; this gives it its root.
    _frame.queues.resize(1);
    // The kept list left with the old frame, so the new one must record its objects afresh.
    _lastKept[0] = _lastKept[1] = nullptr;

    // Sorting and batching first, so the device gets the flush's geometry in one go.
    _ops.clear();
    BatchPlanner::Counts counts;
    _planner.plan(frame.queues, frame.vertices, _ops, counts);
    _stats.commands += counts.commands;
    _stats.quads += counts.quads;
    _stats.triangles += counts.triangles;
    // Stops a custom function from flushing, which would swap the frames under this loop.
    _executing = true;
    // Must precede the draws, which name quads by their position in this array. The device may
    // take the storage, so the vertices are not read here afterwards.
    _device->takeGeometry(frame.vertices);
    for (const BatchPlanner::Op& op : _ops) {
        switch (op.kind) {
            case BatchPlanner::Op::DRAW:
                _device->drawQuads(op.first, op.count, op.state);
                ++_stats.drawCalls;
                break;
            case BatchPlanner::Op::CUSTOM:
                frame.customs[op.first](*_device);
                break;
            case BatchPlanner::Op::CLIP_BEGIN:
                _device->clipBegin(op.inverted, op.alphaThreshold);
                break;
            case BatchPlanner::Op::CLIP_CONTENT:
                _device->clipContent();
                break;
            case BatchPlanner::Op::CLIP_END:
                _device->clipEnd();
                break;
        }
    }
    _executing = false;
    // Queue 0 keeps its capacity for reuse. The kept references go last, once no op needs their
    // objects.
    for (Queue& q : frame.queues) {
        q.clear();
    }
    frame.queues.resize(1);
    frame.vertices.clear();
    frame.customs.clear();
    frame.kept.clear();
}

void Renderer::render(Node* scene, const RenderTarget& target, const Color4F& clearColor,
                      bool clear) {
    resetStats();
    // A render() called inside another leaves beginFrame() and endFrame() to the outermost one.
    const bool outer = _inFrame;
    _inFrame = true;
    if (!outer) {
        _device->beginFrame();
    }
    _device->pushTarget(target);
    if (clear) {
        _device->clear(true, clearColor, true, 1.f, true, 0);
    }
    if (scene) {
        scene->visit(this, AffineTransform::IDENTITY, 0);
    }
    // Closes groups the visit left open, since flush() would otherwise do nothing.
    while (_stack.size() > 1) {
        popGroup();
    }
    // Has to run before popTarget(), as the ops draw on whatever target is current.
    flush();
    _device->popTarget();
    _inFrame = outer;
    if (!outer) {
        _device->endFrame();
    }
    _lastFrame = _stats;
    Graphics::getInstance()->frameEnded();
}

}  // namespace engine
