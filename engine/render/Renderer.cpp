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
    // Commands queued while these run go to the next flush. The two frames trade places and
    // keep their storage, so a steady scene allocates nothing per frame.
    std::swap(_frame, _spare);
    Frame& frame = _spare;
    _defaultTexture.reset();
    _defaultProgram.reset();
    _frame.queues.resize(1);
    _lastKept[0] = _lastKept[1] = nullptr;

    // Sorting and batching first, so the device gets the flush's geometry in one go.
    _ops.clear();
    _batchOpen = false;
    planQueue(frame, 0);
    _executing = true;
    _device->setGeometry(frame.vertices.data(), frame.vertices.size(), frame.indices.data(),
                         frame.indices.size());
    for (const Op& op : _ops) {
        if (op.custom) {
            frame.customs[op.first](*_device);
        } else {
            _device->drawTriangles(op.first, op.count, op.state);
            ++_stats.drawCalls;
        }
    }
    _executing = false;
    for (Queue& q : frame.queues) {
        q.clear();
    }
    frame.queues.resize(1);
    frame.vertices.clear();
    frame.indices.clear();
    frame.customs.clear();
    frame.kept.clear();
}

void Renderer::planQueue(Frame& frame, std::size_t index) {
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
        ++_stats.commands;
        switch (c.kind) {
            case Command::TRIANGLES:
                addToBatch(frame, c);
                break;
            case Command::CUSTOM: {
                _batchOpen = false;
                Op op;
                op.custom = true;
                op.first = c.first;
                _ops.push_back(op);
                break;
            }
            case Command::GROUP:
                _batchOpen = false;
                planQueue(frame, c.first);
                break;
        }
    }
    _batchOpen = false;
}

// Commands with the same state join the open batch: in place when their indices follow on,
// else the batch's indices are gathered at the end of the frame's index array.
void Renderer::addToBatch(Frame& frame, const Command& c) {
    _stats.quads += c.quads;
    _stats.triangles += c.count / 3;
    if (_batchOpen) {
        Op& op = _ops.back();
        if (op.state.texture == c.state.texture && op.state.program == c.state.program &&
            op.state.blend == c.state.blend) {
            if (op.first + op.count == c.first) {
                op.count += c.count;
                return;
            }
            std::vector<std::uint32_t>& idx = frame.indices;
            auto append = [&idx](std::uint32_t first, std::uint32_t count) {
                idx.reserve(idx.size() + count);
                for (std::uint32_t k = 0; k < count; ++k) {
                    idx.push_back(idx[first + k]);
                }
            };
            if (op.first + op.count != idx.size()) {
                auto at = static_cast<std::uint32_t>(idx.size());
                append(op.first, op.count);
                op.first = at;
            }
            append(c.first, c.count);
            op.count += c.count;
            return;
        }
    }
    Op op;
    op.first = c.first;
    op.count = c.count;
    op.state = c.state;
    _ops.push_back(op);
    _batchOpen = true;
}

void Renderer::render(Node* scene, const RenderTarget& target, const Color4F& clearColor,
                      bool clear) {
    resetStats();
    _inFrame = true;
    _device->pushTarget(target);
    if (clear) {
        _device->clear(true, clearColor, true, 1.f, true, 0);
    }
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
