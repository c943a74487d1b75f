#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/GLProgram.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

Renderer::Renderer(std::unique_ptr<RenderDevice> device) : _device(std::move(device)) {
    _frame.queues.emplace_back();
    _stack.push_back(0);
}

Renderer::~Renderer() = default;

DrawState Renderer::resolve(const DrawState& state) {
    DrawState s = state;
    Graphics* g = Graphics::getInstance();
    if (!s.texture) {
        s.texture = g->getWhiteTexture();
    }
    if (!s.program) {
        s.program =
            g->getShaderCache()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    }
    keep(s.texture);
    keep(s.program);
    return s;
}

// Commands hold raw pointers; keep what they point at alive until they ran.
void Renderer::keep(Ref* object) {
    if (!object || object == _lastKept[0] || object == _lastKept[1]) {
        return;
    }
    _lastKept[1] = _lastKept[0];
    _lastKept[0] = object;
    _frame.kept.emplace_back(object);
}

void Renderer::addTriangles(float globalZ, const DrawState& state, const Vertex* vertices,
                            std::size_t vertexCount, const std::uint16_t* indices,
                            std::size_t indexCount, const AffineTransform& transform,
                            unsigned quadCount) {
    if (!vertices || !indices || vertexCount == 0 || indexCount < 3) {
        return;
    }
    DrawState s = resolve(state);
    auto base = static_cast<std::uint32_t>(_frame.vertices.size());
    for (std::size_t i = 0; i < vertexCount; ++i) {
        _frame.vertices.push_back(transformVertex(transform, vertices[i]));
    }
    auto first = static_cast<std::uint32_t>(_frame.indices.size());
    std::size_t usable = indexCount - indexCount % 3;
    for (std::size_t i = 0; i < usable; ++i) {
        std::uint32_t idx = indices[i] < vertexCount ? indices[i] : 0;
        _frame.indices.push_back(base + idx);
    }
    Queue& q = current();
    // Extends the previous command when it continues right before this one.
    if (!q.empty()) {
        Command& last = q.back();
        if (last.kind == Command::TRIANGLES && last.z == globalZ &&
            last.state.texture == s.texture && last.state.program == s.program &&
            last.state.blend == s.blend && last.first + last.count == first) {
            last.count += static_cast<std::uint32_t>(usable);
            last.quads += quadCount;
            return;
        }
    }
    Command c;
    c.kind = Command::TRIANGLES;
    c.z = globalZ;
    c.first = first;
    c.count = static_cast<std::uint32_t>(usable);
    c.quads = quadCount;
    c.state = s;
    q.push_back(c);
}

void Renderer::addQuad(float globalZ, const DrawState& state, const Quad& quad,
                       const AffineTransform& transform) {
    static constexpr std::uint16_t kIndices[6] = {0, 1, 2, 3, 2, 1};
    addTriangles(globalZ, state, &quad.bl, 4, kIndices, 6, transform, 1);
}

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

void Renderer::pushGroup(float globalZ) {
    Command c;
    c.kind = Command::GROUP;
    c.z = globalZ;
    c.first = static_cast<std::uint32_t>(_frame.queues.size());
    current().push_back(c);
    _stack.push_back(_frame.queues.size());
    _frame.queues.emplace_back();
}

void Renderer::popGroup() {
    if (_stack.size() > 1) {
        _stack.pop_back();
    }
}

void Renderer::flush() {
    if (_executing || _stack.size() > 1) {
        return;
    }
    // Commands queued while these run go to the next flush.
    Frame frame = std::move(_frame);
    _frame = Frame{};
    _defaultTexture.reset();
    _defaultProgram.reset();
    _frame.queues.emplace_back();
    _lastKept[0] = _lastKept[1] = nullptr;

    _executing = true;
    _device->setVertices(frame.vertices.data(), frame.vertices.size());
    executeQueue(frame, 0);
    _executing = false;
}

void Renderer::executeQueue(const Frame& frame, std::size_t index) {
    const Queue& q = frame.queues[index];
    std::vector<std::uint32_t> order(q.size());
    bool sorted = true;
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<std::uint32_t>(i);
        if (i > 0 && q[i].z < q[i - 1].z) {
            sorted = false;
        }
    }
    if (!sorted) {
        std::stable_sort(order.begin(), order.end(),
                         [&q](std::uint32_t a, std::uint32_t b) { return q[a].z < q[b].z; });
    }
    for (std::uint32_t i : order) {
        const Command& c = q[i];
        const std::uint32_t* indices = frame.indices.data();
        ++_stats.commands;
        switch (c.kind) {
            case Command::TRIANGLES: {
                bool same = _batchOpen && _batchState.texture == c.state.texture &&
                            _batchState.program == c.state.program &&
                            _batchState.blend == c.state.blend;
                if (!same) {
                    drawBatch();
                    _batchOpen = true;
                    _batchState = c.state;
                    _batchRun = indices + c.first;
                    _batchRunCount = c.count;
                } else if (_batchIndices.empty() &&
                           _batchRun + _batchRunCount == indices + c.first) {
                    _batchRunCount += c.count;
                } else {
                    if (_batchIndices.empty()) {
                        _batchIndices.assign(_batchRun, _batchRun + _batchRunCount);
                    }
                    _batchIndices.insert(_batchIndices.end(), indices + c.first,
                                         indices + c.first + c.count);
                }
                _stats.quads += c.quads;
                _stats.triangles += c.count / 3;
                break;
            }
            case Command::CUSTOM:
                drawBatch();
                frame.customs[c.first](*_device);
                break;
            case Command::GROUP:
                drawBatch();
                executeQueue(frame, c.first);
                break;
        }
    }
    drawBatch();
}

void Renderer::drawBatch() {
    if (!_batchOpen) {
        return;
    }
    _batchOpen = false;
    if (_batchIndices.empty()) {
        _device->drawTriangles(_batchRun, _batchRunCount, _batchState);
    } else {
        _device->drawTriangles(_batchIndices.data(), _batchIndices.size(), _batchState);
        _batchIndices.clear();
    }
    ++_stats.drawCalls;
}

void Renderer::render(Node* scene, const RenderTarget& target, const Color4F& clearColor) {
    resetStats();
    _inFrame = true;
    _device->pushTarget(target);
    _device->clear(true, clearColor, true, 1.f, true, 0);
    if (scene) {
        scene->visit(this, AffineTransform::IDENTITY, 0);
    }
    while (_stack.size() > 1) {
        popGroup();
    }
    flush();
    _device->popTarget();
    _inFrame = false;
    _lastFrame = _stats;
}

}  // namespace engine
