#pragma once

#include <vector>

#include "engine/nodes/DrawableNode.h"

namespace engine {

// Untextured shapes built up by draw calls and kept until clear(): filled polygons (convex,
// or star-shaped around their first point, such as sectors), segments with round ends, dots,
// rectangles, lines. Colours are straight RGBA 0..1; the node's colour and opacity apply on
// top.
class DrawNode : public DrawableNode {
  public:
    static constexpr float DEFAULT_LINE_WIDTH = 2.f;

    static RefPtr<DrawNode> create(float defaultLineWidth = DEFAULT_LINE_WIDTH);
    bool initWithLineWidth(float lineWidth);
    std::string getClassName() const override { return "DrawNode"; }

    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidPoly(const Vec2* vertices, unsigned count, const Color4F& color);
    void drawPoly(const Vec2* vertices, unsigned count, bool closed, const Color4F& color);
    void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, unsigned segments, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, unsigned segments, const Color4F& color);
    void clear();

    void setLineWidth(float width) { _lineWidth = width; }
    float getLineWidth() const { return _lineWidth; }
    std::size_t getTriangleCount() const { return _vertices.size() / 3; }

    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

    DrawNode() = default;

  private:
    void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color);

    std::vector<Vertex> _vertices;  // three per triangle, colour premultiplied
    float _lineWidth = DEFAULT_LINE_WIDTH;
};

}  // namespace engine
