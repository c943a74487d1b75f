#include "engine/render/BatchPlanner.h"

#include <algorithm>

namespace engine {

namespace {

// How far back a command looks for a draw to join: enough for a screen's panels, and a
// scene of thousands of alternating pictures stays linear.
constexpr std::size_t kLookBack = 24;
// Past this many parts a slot is only known by the box around all of them.
constexpr std::size_t kBoxes = 64;

bool sameState(const DrawState& a, const DrawState& b) {
    return a.texture == b.texture && a.program == b.program && a.blend == b.blend;
}

}  // namespace

void DrawBounds::add(float x, float y) {
    if (empty()) {
        x0 = x1 = x;
        y0 = y1 = y;
        return;
    }
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x);
    y1 = std::max(y1, y);
}

void DrawBounds::add(const DrawBounds& b) {
    if (b.empty()) {
        return;
    }
    add(b.x0, b.y0);
    add(b.x1, b.y1);
}

bool DrawBounds::overlaps(const DrawBounds& b) const {
    return !empty() && !b.empty() && x0 < b.x1 && b.x0 < x1 && y0 < b.y1 && b.y0 < y1;
}

bool DrawBounds::touches(const DrawBounds& b) const {
    return !empty() && !b.empty() && x0 <= b.x1 && b.x0 <= x1 && y0 <= b.y1 && b.y0 <= y1;
}

DrawBounds DrawBounds::intersect(const DrawBounds& b) const {
    DrawBounds r;
    if (overlaps(b)) {
        r.x0 = std::max(x0, b.x0);
        r.y0 = std::max(y0, b.y0);
        r.x1 = std::min(x1, b.x1);
        r.y1 = std::min(y1, b.y1);
    }
    return r;
}

bool BatchPlanner::Slot::overlaps(const DrawBounds& b) const {
    if (!bounds.overlaps(b)) {
        return false;
    }
    if (coarse) {
        return true;
    }
    return std::any_of(boxes.begin(), boxes.end(),
                       [&b](const DrawBounds& box) { return box.overlaps(b); });
}

void BatchPlanner::Slot::addBox(const DrawBounds& b) {
    bounds.add(b);
    if (coarse || b.empty()) {
        return;
    }
    if (boxes.size() >= kBoxes) {
        coarse = true;
        boxes.clear();
        return;
    }
    boxes.push_back(b);
}

void BatchPlanner::plan(const std::vector<Queue>& queues, std::vector<Vertex>& vertices,
                        std::vector<Op>& ops, Counts& counts) {
    if (queues.empty()) {
        return;
    }
    _queues = &queues;
    _vertices = &vertices;
    _ops = &ops;
    _counts = &counts;
    std::vector<Slot> top;
    planQueue(0, top);
    emit(top);
    _queues = nullptr;
    _vertices = nullptr;
    _ops = nullptr;
    _counts = nullptr;
}

void BatchPlanner::planQueue(std::size_t index, std::vector<Slot>& out) {
    const Queue& q = (*_queues)[index];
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
    // Commands may move back as far as the last custom command or plain group.
    std::size_t from = out.size();
    for (std::uint32_t i : order) {
        const Command& c = q[i];
        ++_counts->commands;
        switch (c.kind) {
            case Command::QUADS: {
                _counts->quads += c.quads;
                _counts->triangles += c.triangles;
                // Straight on from the last draw and among what it covers (a crowd of
                // sprites): nothing to gain from looking further back.
                if (out.size() > from && out.back().kind == Slot::DRAW &&
                    sameState(out.back().state, c.state) && out.back().bounds.touches(c.bounds) &&
                    out.back().ranges.back().first + out.back().ranges.back().count == c.first) {
                    out.back().ranges.back().count += c.count;
                    out.back().addBox(c.bounds);
                    break;
                }
                Slot s;
                s.kind = Slot::DRAW;
                s.state = c.state;
                s.ranges.push_back({c.first, c.count});
                s.addBox(c.bounds);
                place(out, from, std::move(s));
                break;
            }
            case Command::CUSTOM: {
                Slot s;
                s.kind = Slot::CUSTOM;
                s.custom = c.first;
                out.push_back(std::move(s));
                from = out.size();
                break;
            }
            case Command::GROUP:
                planQueue(c.first, out);
                from = out.size();
                break;
            case Command::CLIP: {
                Slot s;
                s.kind = Slot::CLIP;
                s.inverted = c.inverted;
                s.alphaThreshold = c.alphaThreshold;
                planQueue(c.first, s.stencil);
                planQueue(c.count, s.content);
                for (const Slot& part : s.stencil) {
                    s.stencilBounds.add(part.kind == Slot::CLIP ? part.stencilBounds : part.bounds);
                }
                for (const Slot& part : s.content) {
                    s.contentBounds.add(part.bounds);
                }
                // Anything custom inside may draw anywhere: such a clip stays where it is.
                bool opaque = std::any_of(s.stencil.begin(), s.stencil.end(),
                                          [](const Slot& p) { return p.kind == Slot::CUSTOM; }) ||
                              std::any_of(s.content.begin(), s.content.end(),
                                          [](const Slot& p) { return p.kind == Slot::CUSTOM; });
                s.addBox(s.inverted ? s.contentBounds : s.contentBounds.intersect(s.stencilBounds));
                out.push_back(std::move(s));
                if (opaque) {
                    from = out.size();
                } else {
                    Slot last = std::move(out.back());
                    out.pop_back();
                    place(out, from, std::move(last));
                }
                break;
            }
        }
    }
}

// Joins the slot to the earliest slot it can share a draw (or a clip) with among those it can
// move back to, past slots it does not overlap; else it goes at the end. The earliest, so that
// a later picture of the same kind finds its draw ahead of whatever must cover it.
void BatchPlanner::place(std::vector<Slot>& out, std::size_t from, Slot slot) {
    std::size_t target = out.size();
    std::size_t looked = 0;
    for (std::size_t i = out.size(); i > from && looked < kLookBack; --i, ++looked) {
        const Slot& s = out[i - 1];
        if (s.kind == Slot::CUSTOM) {
            break;
        }
        if ((slot.kind == Slot::DRAW && s.kind == Slot::DRAW && sameState(s.state, slot.state)) ||
            (slot.kind == Slot::CLIP && s.kind == Slot::CLIP && mergeable(s, slot))) {
            target = i - 1;
        }
        if (s.overlaps(slot.bounds)) {
            break;
        }
    }
    if (target == out.size()) {
        out.push_back(std::move(slot));
        return;
    }
    Slot& s = out[target];
    if (slot.kind == Slot::DRAW) {
        for (const Range& r : slot.ranges) {
            if (s.ranges.back().first + s.ranges.back().count == r.first) {
                s.ranges.back().count += r.count;
            } else {
                s.ranges.push_back(r);
            }
        }
    } else {
        for (Slot& part : slot.stencil) {
            place(s.stencil, 0, std::move(part));
        }
        for (Slot& part : slot.content) {
            place(s.content, 0, std::move(part));
        }
        s.stencilBounds.add(slot.stencilBounds);
        s.contentBounds.add(slot.contentBounds);
    }
    if (slot.coarse) {
        s.coarse = true;
        s.boxes.clear();
        s.bounds.add(slot.bounds);
    } else {
        for (const DrawBounds& b : slot.boxes) {
            s.addBox(b);
        }
    }
}

// Two clips can share one stencil pass when each one's content stays clear of the other's
// shape: then the joined shape clips each content exactly as its own did.
bool BatchPlanner::mergeable(const Slot& a, const Slot& b) {
    return !a.inverted && !b.inverted && a.alphaThreshold == b.alphaThreshold &&
           !a.contentBounds.overlaps(b.stencilBounds) && !b.contentBounds.overlaps(a.stencilBounds);
}

void BatchPlanner::emit(const std::vector<Slot>& plan) {
    for (const Slot& s : plan) {
        switch (s.kind) {
            case Slot::DRAW: {
                Op op;
                op.kind = Op::DRAW;
                op.state = s.state;
                if (s.ranges.size() == 1) {
                    op.first = s.ranges[0].first;
                    op.count = s.ranges[0].count;
                } else {
                    // Queued apart: gathered at the end so one draw covers them all.
                    std::vector<Vertex>& v = *_vertices;
                    op.first = static_cast<std::uint32_t>(v.size() / 4);
                    for (const Range& r : s.ranges) {
                        std::size_t at = v.size();
                        v.resize(at + static_cast<std::size_t>(r.count) * 4);
                        std::copy_n(v.begin() + static_cast<std::ptrdiff_t>(r.first) * 4,
                                    static_cast<std::ptrdiff_t>(r.count) * 4,
                                    v.begin() + static_cast<std::ptrdiff_t>(at));
                        op.count += r.count;
                    }
                }
                if (op.count > 0) {
                    _ops->push_back(op);
                }
                break;
            }
            case Slot::CUSTOM: {
                Op op;
                op.kind = Op::CUSTOM;
                op.first = s.custom;
                _ops->push_back(op);
                break;
            }
            case Slot::CLIP: {
                auto mark = [this, &s](Op::Kind kind) {
                    Op op;
                    op.kind = kind;
                    op.inverted = s.inverted;
                    op.alphaThreshold = s.alphaThreshold;
                    _ops->push_back(op);
                };
                mark(Op::CLIP_BEGIN);
                emit(s.stencil);
                mark(Op::CLIP_CONTENT);
                emit(s.content);
                mark(Op::CLIP_END);
                break;
            }
        }
    }
}

}  // namespace engine
