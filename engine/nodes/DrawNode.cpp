/*
 * Turns shapes into a flat list of coloured triangles that is kept between frames. Outlines are
 * broken into segments by drawPoly(), fills into fans, and both end in addTriangle(), which
 * appends to _vertices. draw() submits the whole list each time it runs, so shapes accumulate
 * until clear() is called. Colours are stored premultiplied by alpha, and the node's own colour
 * and opacity are applied only at draw time, so changing them needs no redrawing of the shapes.
 */
#include "engine/nodes/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Renderer.h"

namespace engine {

namespace {

// The colour channels are scaled by alpha before rounding to bytes: (1, 0.5, 0, 0.5) becomes (128,
// 64, 0, 128).
Color4B toPremultiplied(const Color4F& c) {
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    float a = std::clamp(c.a, 0.f, 1.f);
    return {byte(c.r * a), byte(c.g * a), byte(c.b * a), byte(a)};
}

constexpr unsigned kCapSegments = 12;

}  // namespace

RefPtr<DrawNode> DrawNode::create(float defaultLineWidth) {
    return createWith(&DrawNode::initWithLineWidth, defaultLineWidth);
}

bool DrawNode::initWithLineWidth(float lineWidth) {
    _lineWidth = lineWidth;
    return true;
}

void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color) {
    // One NaN or infinity among the six coordinates makes the sum non-finite, so a single test
    // covers them all. Dropping the whole triangle keeps the list in groups of three, which the
    // chunking in draw() relies on.
    if (!std::isfinite(a.x + a.y + b.x + b.y + c.x + c.y)) {
        return;
    }
    for (const Vec2* p : {&a, &b, &c}) {
        Vertex v;
        v.x = p->x;
        v.y = p->y;
        v.color = color;
        v.u = 0.5f;
        v.v = 0.5f;
        _vertices.push_back(v);
    }
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    drawSolidCircle(position, radius, 32, color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, unsigned segments,
                               const Color4F& color) {
    if (segments < 3 || radius <= 0.f) {
        return;
    }
    Color4B c = toPremultiplied(color);
    float step = 2.f * std::numbers::pi_v<float> / static_cast<float>(segments);
    // A fan of wedges around the centre; 32 segments add 32 triangles, or 96 vertices.
    // Neighbouring wedges compute their shared angle by the same expression, so their edges meet
    // exactly.
    for (unsigned i = 0; i < segments; ++i) {
        float a0 = step * static_cast<float>(i);
        float a1 = step * static_cast<float>(i + 1);
        addTriangle(center, center + Vec2{std::cos(a0), std::sin(a0)} * radius,
                    center + Vec2{std::cos(a1), std::sin(a1)} * radius, c);
    }
}

void DrawNode::drawCircle(const Vec2& center, float radius, unsigned segments,
                          const Color4F& color) {
    if (segments < 3) {
        return;
    }
    std::vector<Vec2> points(segments);
    float step = 2.f * std::numbers::pi_v<float> / static_cast<float>(segments);
    for (unsigned i = 0; i < segments; ++i) {
        float a = step * static_cast<float>(i);
        points[i] = center + Vec2{std::cos(a), std::sin(a)} * radius;
    }
    // The outline is centred on the radius: with line width 2 and radius 10 it spans roughly 9 to
    // 11.
    drawPoly(points.data(), segments, true, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    if (radius <= 0.f) {
        return;
    }
    Color4B c = toPremultiplied(color);
    Vec2 d = to - from;
    float len = d.length();
    if (len > 0.f) {
        // `n` is perpendicular to the segment and `radius` long, so the body is two radii wide.
        // From (0, 0) to (10, 0) with radius 2, n is (0, 10) * 0.2 = (0, 2), and the body covers y
        // from -2 to 2.
        Vec2 n = Vec2{-d.y, d.x} * (radius / len);
        addTriangle(from - n, to - n, from + n, c);
        addTriangle(to + n, from + n, to - n, c);
    }
    // Round ends: half discs facing away from the segment.
    float base = len > 0.f ? std::atan2(d.y, d.x) : 0.f;
    float step = std::numbers::pi_v<float> / static_cast<float>(kCapSegments);
    for (unsigned i = 0; i < kCapSegments; ++i) {
        // The angles sweep from 90 to 270 degrees past the segment's direction in 12 steps of 15,
        // which is the side behind `from`. Subtracting the same offsets at `to` mirrors the cap
        // forward. A segment of zero length has no body, and its two halves make a full disc, so a
        // point still shows.
        float a0 = base + std::numbers::pi_v<float> / 2.f + step * static_cast<float>(i);
        float a1 = a0 + step;
        addTriangle(from, from + Vec2{std::cos(a0), std::sin(a0)} * radius,
                    from + Vec2{std::cos(a1), std::sin(a1)} * radius, c);
        addTriangle(to, to - Vec2{std::cos(a0), std::sin(a0)} * radius,
                    to - Vec2{std::cos(a1), std::sin(a1)} * radius, c);
    }
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor,
                           float borderWidth, const Color4F& borderColor) {
    if (!vertices || count < 3) {
        return;
    }
    Color4B fill = toPremultiplied(fillColor);
    if (fill.a > 0) {
        // Fans out from vertices[0], so every part of the shape must be visible from that corner,
        // as in a convex polygon. Five vertices give (0,1,2), (0,2,3) and (0,3,4).
        for (int i = 1; i + 1 < count; ++i) {
            addTriangle(vertices[0], vertices[i], vertices[i + 1], fill);
        }
    }
    if (borderWidth > 0.f && borderColor.a > 0.f) {
        for (int i = 0; i < count; ++i) {
            // borderWidth is passed as the radius, so the border reaches that far to each side of
            // the edge. The modulo joins the last vertex back to the first.
            drawSegment(vertices[i], vertices[(i + 1) % count], borderWidth, borderColor);
        }
    }
}

void DrawNode::drawSolidPoly(const Vec2* vertices, unsigned count, const Color4F& color) {
    drawPolygon(vertices, static_cast<int>(count), color, 0.f, Color4F{0, 0, 0, 0});
}

void DrawNode::drawPoly(const Vec2* vertices, unsigned count, bool closed, const Color4F& color) {
    if (!vertices || count < 2) {
        return;
    }
    float r = _lineWidth * 0.5f;
    for (unsigned i = 0; i + 1 < count; ++i) {
        drawSegment(vertices[i], vertices[i + 1], r, color);
    }
    // With two points the closing segment would only retrace the first one, so it is left out.
    if (closed && count > 2) {
        drawSegment(vertices[count - 1], vertices[0], r, color);
    }
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color) {
    addTriangle(p1, p2, p3, toPremultiplied(color));
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    // The corners run round the perimeter, as the fan needs; `origin` and `destination` may be any
    // two opposite corners.
    Vec2 v[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    drawSolidPoly(v, 4, color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Vec2 v[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    drawPoly(v, 4, true, color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    drawSegment(from, to, _lineWidth * 0.5f, color);
}

void DrawNode::clear() {
    _vertices.clear();
}

void DrawNode::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t) {
    if (!renderer || _vertices.empty()) {
        return;
    }
    Color3B nodeColor = getDisplayedColor();
    unsigned opacity = getDisplayedOpacity();
    bool tinted = !(nodeColor == Color3B::WHITE) || opacity != 255;
    // Submitted in pieces that 16-bit indices can address.
    constexpr std::size_t kChunk = 65535 / 3 * 3;
    std::vector<std::uint16_t> indices;
    std::vector<Vertex> tintedVertices;
    for (std::size_t start = 0; start < _vertices.size(); start += kChunk) {
        std::size_t n = std::min(kChunk, _vertices.size() - start);
        const Vertex* src = _vertices.data() + start;
        if (tinted) {
            // Tinting works on a copy; changing _vertices itself would darken the shapes further
            // with each draw.
            tintedVertices.assign(src, src + n);
            for (Vertex& v : tintedVertices) {
                // Opacity scales the colour channels as well as alpha because the colours are
                // premultiplied: at opacity 128 with a white node, red 200 becomes 200 * 128 / 255
                // = 100.
                v.color.r =
                    static_cast<std::uint8_t>(v.color.r * nodeColor.r / 255 * opacity / 255);
                v.color.g =
                    static_cast<std::uint8_t>(v.color.g * nodeColor.g / 255 * opacity / 255);
                v.color.b =
                    static_cast<std::uint8_t>(v.color.b * nodeColor.b / 255 * opacity / 255);
                v.color.a = static_cast<std::uint8_t>(v.color.a * opacity / 255);
            }
            src = tintedVertices.data();
        }
        indices.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            indices[i] = static_cast<std::uint16_t>(i);
        }
        // The indices count from the start of the chunk, matching `src`. Both buffers are reused
        // for the next chunk and destroyed on return, so the renderer must not hold on to these
        // pointers.
        renderer->addTriangles(getGlobalZOrder(), drawState(nullptr), src, n, indices.data(), n,
                               transform);
    }
}

}  // namespace engine
