#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine {

// A recorded run of GL work: callables kept in order in reused memory (no allocation per
// call once a frame's worth has been seen), run later, on whichever thread owns the context,
// then dropped by the thread that recorded them (so what they hold may be released only
// there). Vertex arrays handed in ride along without a copy.
class GlCommandBuffer {
  public:
    GlCommandBuffer() = default;
    ~GlCommandBuffer() { clear(); }
    GlCommandBuffer(const GlCommandBuffer&) = delete;
    GlCommandBuffer& operator=(const GlCommandBuffer&) = delete;

    template <class F>
    void push(F&& f) {
        using Fn = std::decay_t<F>;
        static_assert(alignof(Fn) <= alignof(std::max_align_t));
        void* at = allocate(sizeof(Fn));
        new (at) Fn(std::forward<F>(f));
        _calls.push_back({at, [](void* p) { (*static_cast<Fn*>(p))(); },
                          [](void* p) { static_cast<Fn*>(p)->~Fn(); }});
    }

    // Takes the vertices' storage (handing back storage of an earlier run, emptied) and
    // returns where they are kept until clear().
    std::size_t keepVertices(std::vector<Vertex>& vertices);
    const std::vector<Vertex>& vertices(std::size_t slot) const { return _vertices[slot]; }

    bool empty() const { return _calls.empty(); }
    // Runs everything in the order recorded.
    void run();
    // Drops what was recorded (and run), keeping the memory.
    void clear();

  private:
    struct Call {
        void* object;
        void (*invoke)(void*);
        void (*destroy)(void*);
    };
    static constexpr std::size_t kChunk = 64 * 1024;
    struct Chunk {
        std::unique_ptr<std::max_align_t[]> bytes;
        std::size_t size = 0;
    };

    void* allocate(std::size_t bytes);

    std::vector<Call> _calls;
    std::vector<Chunk> _chunks;
    std::size_t _chunk = 0;  // the chunk being filled
    std::size_t _used = 0;   // bytes used in it
    std::vector<std::vector<Vertex>> _vertices;
    std::size_t _vertexSlots = 0;
};

}  // namespace engine
