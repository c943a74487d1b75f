#pragma once

#include <cstdint>

#include "engine/base/Types.h"

namespace engine {

// One vertex as the renderer queues it: world (design) position, premultiplied colour and
// texture coordinate (v = 0 is the top row of the picture).
struct Vertex {
    float x = 0.f;
    float y = 0.f;
    Color4B color;
    float u = 0.f;
    float v = 0.f;
};

// Four corners of a textured rectangle in local space, in strip-free order: bottom-left,
// bottom-right, top-left, top-right.
struct Quad {
    Vertex bl;
    Vertex br;
    Vertex tl;
    Vertex tr;
};

// Blend factors with the numbering OpenGL uses, so they go to the GPU as they are.
struct BlendFunc {
    static constexpr std::uint32_t ZERO = 0;
    static constexpr std::uint32_t ONE = 1;
    static constexpr std::uint32_t SRC_ALPHA = 0x0302;
    static constexpr std::uint32_t ONE_MINUS_SRC_ALPHA = 0x0303;
    static constexpr std::uint32_t DST_ALPHA = 0x0304;
    static constexpr std::uint32_t ONE_MINUS_DST_ALPHA = 0x0305;

    std::uint32_t src = ONE;
    std::uint32_t dst = ONE_MINUS_SRC_ALPHA;

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }

    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
    static const BlendFunc DISABLE;
};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFunc::ONE,
                                                          BlendFunc::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFunc::SRC_ALPHA,
                                                              BlendFunc::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ADDITIVE{BlendFunc::SRC_ALPHA, BlendFunc::ONE};
inline constexpr BlendFunc BlendFunc::DISABLE{BlendFunc::ONE, BlendFunc::ZERO};

// A node colour and opacity as the premultiplied vertex colour the shaders expect.
constexpr Color4B premultipliedColor(const Color3B& color, std::uint8_t opacity) {
    return {static_cast<std::uint8_t>((color.r * opacity + 127) / 255),
            static_cast<std::uint8_t>((color.g * opacity + 127) / 255),
            static_cast<std::uint8_t>((color.b * opacity + 127) / 255), opacity};
}

inline Vertex transformVertex(const AffineTransform& t, const Vertex& v) {
    Vertex out = v;
    out.x = t.a * v.x + t.c * v.y + t.tx;
    out.y = t.b * v.x + t.d * v.y + t.ty;
    return out;
}

}  // namespace engine
