/*
 * Places recorded calls one after another in large aligned chunks and runs them through stored
 * function pointers; clear destroys the callables but only rewinds the counters, so the memory
 * serves the next recording.
 */
#include "engine/sdl/render/GlCommandBuffer.h"

#include <algorithm>

namespace engine {

void* GlCommandBuffer::allocate(std::size_t bytes) {
    constexpr std::size_t align = alignof(std::max_align_t);
    // Rounded up to keep the next object aligned: with an alignment of 16, 20 bytes take 32.
    bytes = (bytes + align - 1) / align * align;
    while (true) {
        if (_chunk == _chunks.size()) {
            Chunk c;
            c.size = std::max(kChunk, bytes);
            c.bytes = std::make_unique<std::max_align_t[]>(c.size / align);
            _chunks.push_back(std::move(c));
            _used = 0;
        }
        Chunk& c = _chunks[_chunk];
        if (_used + bytes <= c.size) {
            void* at = reinterpret_cast<std::byte*>(c.bytes.get()) + _used;
            _used += bytes;
            return at;
        }
        // The rest of this chunk stays unused; the loop tries the next one, or adds one big enough
        // for the request.
        ++_chunk;
        _used = 0;
    }
}

std::size_t GlCommandBuffer::keepVertices(std::vector<Vertex>& vertices) {
    if (_vertexSlots == _vertices.size()) {
        _vertices.emplace_back();
    }
    std::vector<Vertex>& slot = _vertices[_vertexSlots];
    slot.clear();
    slot.swap(vertices);
    return _vertexSlots++;
}

void GlCommandBuffer::run() {
    for (const Call& c : _calls) {
        c.invoke(c.object);
    }
}

void GlCommandBuffer::clear() {
    for (const Call& c : _calls) {
        c.destroy(c.object);
    }
    _calls.clear();
    _chunk = 0;
    _used = 0;
    _vertexSlots = 0;
}

}  // namespace engine
