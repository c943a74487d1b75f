#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTypes.h"

namespace engine {

// The world-space box a command draws into; empty until something is added.
struct DrawBounds {
    float x0 = 1.f, y0 = 1.f, x1 = 0.f, y1 = 0.f;

    bool empty() const { return x1 < x0 || y1 < y0; }
    void add(float x, float y);
    void add(const DrawBounds& b);
    // Boxes that only touch along an edge share no pixel.
    bool overlaps(const DrawBounds& b) const;
    // Overlapping or sharing an edge.
    bool touches(const DrawBounds& b) const;
    DrawBounds intersect(const DrawBounds& b) const;
};

// Turns a flush's queued commands into device calls with as few draws as the picture allows.
// Commands run in global-z order; a command joins an earlier draw of the same texture,
// program and blend when nothing queued between them overlaps it, and a stencil clip joins an
// earlier clip of the same kind when neither one's content reaches into the other's shape, so
// rows of clipped photos share one stencil pass. Custom commands and plain groups keep their
// place: nothing moves across them.
class BatchPlanner {
  public:
    struct Command {
        enum Kind : std::uint8_t { QUADS, CUSTOM, GROUP, CLIP };
        Kind kind = QUADS;
        float z = 0.f;
        std::uint32_t first = 0;  // quads: first quad; custom: function; group, clip: queue
        std::uint32_t count = 0;  // quads: how many; clip: the content's queue
        std::uint32_t quads = 0;  // as the nodes counted them, for the statistics
        std::uint32_t triangles = 0;
        DrawState state;
        bool inverted = false;
        float alphaThreshold = 1.f;
        DrawBounds bounds;
    };
    using Queue = std::vector<Command>;

    struct Op {
        enum Kind : std::uint8_t { DRAW, CUSTOM, CLIP_BEGIN, CLIP_CONTENT, CLIP_END };
        Kind kind = DRAW;
        std::uint32_t first = 0;  // draw: first quad; custom: function
        std::uint32_t count = 0;
        DrawState state;
        bool inverted = false;
        float alphaThreshold = 1.f;
    };

    struct Counts {
        unsigned commands = 0;
        unsigned quads = 0;
        unsigned triangles = 0;
    };

    // Plans queues[0] (and the queues its groups and clips name) into `ops`. Quads drawn
    // together that were queued apart are copied to the end of `vertices`.
    void plan(const std::vector<Queue>& queues, std::vector<Vertex>& vertices, std::vector<Op>& ops,
              Counts& counts);

  private:
    struct Range {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    struct Slot {
        enum Kind : std::uint8_t { DRAW, CUSTOM, CLIP };
        Kind kind = DRAW;
        DrawState state;
        std::vector<Range> ranges;  // draw: the quads, in drawing order
        std::uint32_t custom = 0;
        bool inverted = false;
        float alphaThreshold = 1.f;
        std::vector<Slot> stencil;  // clip
        std::vector<Slot> content;
        DrawBounds stencilBounds;
        DrawBounds contentBounds;
        DrawBounds bounds;  // where it can change the colour of the target
        // The boxes of what joined it, while there are few: a draw spread over the screen
        // still lets a picture pass between its parts.
        std::vector<DrawBounds> boxes;
        bool coarse = false;

        bool overlaps(const DrawBounds& b) const;
        void addBox(const DrawBounds& b);
    };

    void planQueue(std::size_t index, std::vector<Slot>& out);
    static void place(std::vector<Slot>& out, std::size_t from, Slot slot);
    static bool mergeable(const Slot& a, const Slot& b);
    void emit(const std::vector<Slot>& plan);

    const std::vector<Queue>* _queues = nullptr;
    std::vector<Vertex>* _vertices = nullptr;
    std::vector<Op>* _ops = nullptr;
    Counts* _counts = nullptr;
};

}  // namespace engine
