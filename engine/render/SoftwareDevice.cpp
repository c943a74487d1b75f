/*
 * Draws quads on the CPU into the image behind a render texture. pushTarget() works out the
 * mapping from world to pixels and stacks a state that holds the image, stencil plane, clips and
 * scissors; the other calls act on the top one. drawQuads() splits quads of the array last given
 * to setGeometry() into triangles, and drawTriangle() tests, shades and blends them pixel by
 * pixel. Each active clip owns one stencil bit, and _writingStencil decides whether triangles mark
 * that bit or produce colour. A target without an image takes no drawing.
 */
#include "engine/render/SoftwareDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GLProgram.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTargetStorage.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

struct RGBA {
    float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
};

// Coordinates outside the picture are moved to its border, so sample() can ask for neighbours past
// the edge. The image must be at least 1 by 1. Pixels are four bytes in rows without padding: at
// width 10, x 3 and y 2 start at byte (20 + 3) * 4 = 92.
RGBA texel(const Image& image, int x, int y) {
    x = std::clamp(x, 0, image.getWidth() - 1);
    y = std::clamp(y, 0, image.getHeight() - 1);
    const std::uint8_t* p = image.getData() + (static_cast<std::size_t>(y) *
                                                   static_cast<std::size_t>(image.getWidth()) +
                                               static_cast<std::size_t>(x)) *
                                                  4;
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

// Texture lookup as the GPU does it with clamp-to-edge: texel centres at half-integers.
RGBA sample(const Image& image, float u, float v, bool linear) {
    float tx = u * static_cast<float>(image.getWidth());
    float ty = v * static_cast<float>(image.getHeight());
    if (!linear) {
        return texel(image, static_cast<int>(std::floor(tx)), static_cast<int>(std::floor(ty)));
    }
    // After this shift whole numbers are texel centres. With width 4 and u 0.5, tx goes from 2 to
    // 1.5, so texels 1 and 2 are mixed half and half.
    tx -= 0.5f;
    ty -= 0.5f;
    float x0 = std::floor(tx);
    float y0 = std::floor(ty);
    float fx = tx - x0;
    float fy = ty - y0;
    int ix = static_cast<int>(x0);
    int iy = static_cast<int>(y0);
    RGBA a = texel(image, ix, iy);
    RGBA b = texel(image, ix + 1, iy);
    RGBA c = texel(image, ix, iy + 1);
    RGBA d = texel(image, ix + 1, iy + 1);
    // Mixes along x within both rows first, then between the rows by fy.
    auto mix = [&](float pa, float pb, float pc, float pd) {
        return (pa * (1.f - fx) + pb * fx) * (1.f - fy) + (pc * (1.f - fx) + pd * fx) * fy;
    };
    return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
            mix(a.a, b.a, c.a, d.a)};
}

// ONE, and any value not listed, gives 1.
float factor(std::uint32_t f, const RGBA& src, float dstAlpha) {
    switch (f) {
        case BlendFunc::ZERO:
            return 0.f;
        case BlendFunc::SRC_ALPHA:
            return src.a;
        case BlendFunc::ONE_MINUS_SRC_ALPHA:
            return 1.f - src.a;
        case BlendFunc::DST_ALPHA:
            return dstAlpha;
        case BlendFunc::ONE_MINUS_DST_ALPHA:
            return 1.f - dstAlpha;
        default:
            return 1.f;
    }
}

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// Which of two triangles sharing an edge owns the pixel centres exactly on it.
bool ownsEdge(float ex, float ey) {
    // Two neighbours of the same winding run along their common edge in opposite directions, and
    // exactly one direction passes: (0, 5) does and (0, -5) does not, (-3, 0) does and (3, 0) does
    // not. So a pixel on the seam is neither blended twice nor left out.
    return ey > 0.f || (ey == 0.f && ex < 0.f);
}

}  // namespace

void SoftwareDevice::setGeometry(const Vertex* vertices, std::size_t vertexCount) {
    _vertices = vertices;
    _vertexCount = vertexCount;
}

// Counts just the clips that received a stencil bit. Their bits are 0 to n - 1, and the next clip
// would get bit n.
std::uint8_t SoftwareDevice::activeLevels(const TargetState& t) const {
    std::uint8_t n = 0;
    for (const Clip& c : t.clips) {
        if (c.active) {
            ++n;
        }
    }
    return n;
}

void SoftwareDevice::drawQuads(std::size_t firstQuad, std::size_t count, const DrawState& state) {
    // Vertices that do not fill a quad are ignored: 10 vertices hold 2 quads. The check below
    // subtracts instead of adding firstQuad and count, as the sum could overflow.
    std::size_t quads = _vertexCount / 4;
    if (_targets.empty() || !_targets.back().color || !state.texture || firstQuad > quads ||
        count > quads - firstQuad) {
        return;
    }
    const TargetState& t = _targets.back();
    for (const Vertex* q = _vertices + firstQuad * 4; count > 0; --count, q += 4) {
        drawTriangle(t, q[0], q[1], q[2], state);
        // A lone triangle repeats its last corner; its second half covers nothing.
        if (!(q[3].x == q[2].x && q[3].y == q[2].y)) {
            // This corner order gives the second half the winding of the first, so they run along
            // the shared diagonal in opposite directions, as ownsEdge() needs.
            drawTriangle(t, q[3], q[2], q[1], state);
        }
    }
}

void SoftwareDevice::drawTriangle(const TargetState& t, const Vertex& va, const Vertex& vb,
                                  const Vertex& vc, const DrawState& state) {
    Image* image = state.texture->getImage();
    if (!image) {
        return;
    }
    struct P {
        float x, y;
    };
    P a{va.x * t.sx + t.ox, va.y * t.sy + t.oy};
    P b{vb.x * t.sx + t.ox, vb.y * t.sy + t.oy};
    P c{vc.x * t.sx + t.ox, vc.y * t.sy + t.oy};
    // Twice the signed area of p0, p1 and the point: positive when the point lies to the left of
    // the line from p0 to p1, zero on it.
    auto edge = [](const P& p0, const P& p1, float px, float py) {
        return (p1.x - p0.x) * (py - p0.y) - (p1.y - p0.y) * (px - p0.x);
    };
    float area = edge(a, b, c.x, c.y);
    // The weights are divided by this area further down, so a flat triangle or one with unusable
    // coordinates ends here.
    if (area == 0.f || !std::isfinite(area)) {
        return;
    }
    const Vertex* v0 = &va;
    const Vertex* v1 = &vb;
    const Vertex* v2 = &vc;
    // Turns a clockwise triangle round, so that inside means no negative weight and mirrored
    // pictures draw too. The vertices swap along with the points to keep colours and texture
    // coordinates at their corners.
    if (area < 0.f) {
        std::swap(b, c);
        std::swap(v1, v2);
        area = -area;
    }
    int w = t.target.width;
    int h = t.target.height;
    RenderTarget::PixelBox box{0, 0, w, h};
    if (!t.scissors.empty()) {
        // The last scissor is enough, as each was cut to the one before it when pushed.
        box = t.scissors.back();
    }
    // Only pixels in both the triangle's bounding box and the allowed box are visited. x1 and y1
    // are exclusive, hence the - 1 in the upper limits.
    int minX = std::max(box.x0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    int maxX = std::min(box.x1 - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    int minY = std::max(box.y0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    int maxY = std::min(box.y1 - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    if (minX > maxX || minY > maxY) {
        return;
    }
    bool ownBC = ownsEdge(c.x - b.x, c.y - b.y);
    bool ownCA = ownsEdge(a.x - c.x, a.y - c.y);
    bool ownAB = ownsEdge(b.x - a.x, b.y - a.y);
    bool linear = state.texture->isLinearFiltered();
    GLProgram::Shading shading =
        state.program ? state.program->getShading() : GLProgram::Shading::TEXTURE_COLOR;
    std::uint8_t levels = activeLevels(t);
    // One set bit for each active clip: 3 levels give (1 << 3) - 1 = 7, and 8 levels give 255.
    std::uint8_t contentMask = static_cast<std::uint8_t>((1u << levels) - 1u);
    std::uint8_t* colorData = t.color->getData();
    for (int py = minY; py <= maxY; ++py) {
        float cy = static_cast<float>(py) + 0.5f;
        for (int px = minX; px <= maxX; ++px) {
            float cx = static_cast<float>(px) + 0.5f;
            // Each weight belongs to the corner opposite its edge: w0 to a, w1 to b, w2 to c.
            // Together they add up to the area, so l0, l1 and l2 below add up to 1.
            float w0 = edge(b, c, cx, cy);
            float w1 = edge(c, a, cx, cy);
            float w2 = edge(a, b, cx, cy);
            if (w0 < 0.f || w1 < 0.f || w2 < 0.f) {
                continue;
            }
            if ((w0 == 0.f && !ownBC) || (w1 == 0.f && !ownCA) || (w2 == 0.f && !ownAB)) {
                continue;
            }
            float l0 = w0 / area, l1 = w1 / area, l2 = w2 / area;
            float u = v0->u * l0 + v1->u * l1 + v2->u * l2;
            float v = v0->v * l0 + v1->v * l1 + v2->v * l2;
            RGBA tex = sample(*image, u, v, linear);
            std::size_t at = static_cast<std::size_t>(py) * static_cast<std::size_t>(w) +
                             static_cast<std::size_t>(px);
            // While a clip's shape is being drawn, triangles change the stencil and leave the
            // colours alone.
            if (_writingStencil) {
                // At a threshold of 1 or more the texture's alpha is ignored and the whole
                // triangle marks.
                if (_alphaThreshold < 1.f && tex.a <= _alphaThreshold) {
                    continue;
                }
                if (levels > 0 && t.clips.back().active) {
                    // The shape touches the innermost level's bit alone: with 3 levels that is 1
                    // << 2 = 4. For an inverted clip it removes the bit that clipBegin() set
                    // everywhere, so the content test is the same for both kinds.
                    std::uint8_t bit = static_cast<std::uint8_t>(1u << (levels - 1));
                    if (_writeInverted) {
                        t.stencil[at] = static_cast<std::uint8_t>(t.stencil[at] & ~bit);
                    } else {
                        t.stencil[at] = static_cast<std::uint8_t>(t.stencil[at] | bit);
                    }
                }
                continue;
            }
            // Content needs the bit of every active level. With 2 levels the mask is 3, and a
            // pixel holding 1 is inside the outer clip only, so it is skipped.
            if (levels > 0 && (t.stencil[at] & contentMask) != contentMask) {
                continue;
            }
            auto mixColor = [&](std::uint8_t c0, std::uint8_t c1, std::uint8_t c2) {
                return (c0 * l0 + c1 * l1 + c2 * l2) / 255.f;
            };
            RGBA src{tex.r * mixColor(v0->color.r, v1->color.r, v2->color.r),
                     tex.g * mixColor(v0->color.g, v1->color.g, v2->color.g),
                     tex.b * mixColor(v0->color.b, v1->color.b, v2->color.b),
                     tex.a * mixColor(v0->color.a, v1->color.a, v2->color.a)};
            if (shading == GLProgram::Shading::GRAYSCALE) {
                // Taken after the vertex colour is applied, as in the grayscale fragment shader;
                // alpha stays as it is.
                float l = src.r * 0.299f + src.g * 0.587f + src.b * 0.114f;
                src.r = src.g = src.b = l;
            } else if (shading == GLProgram::Shading::ALPHA_TEST && tex.a <= _alphaThreshold) {
                continue;
            }
            std::uint8_t* d = colorData + at * 4;
            // Both factors use the alpha from before this draw, so it is read ahead of the writes.
            // With ONE and ONE_MINUS_SRC_ALPHA, a premultiplied 0.5 at alpha 0.5 over a full
            // channel gives 0.5 + 1 * 0.5 = 1.
            float da = d[3] / 255.f;
            float fs = factor(state.blend.src, src, da);
            float fd = factor(state.blend.dst, src, da);
            d[0] = toByte(src.r * fs + d[0] / 255.f * fd);
            d[1] = toByte(src.g * fs + d[1] / 255.f * fd);
            d[2] = toByte(src.b * fs + d[2] / 255.f * fd);
            d[3] = toByte(src.a * fs + da * fd);
        }
    }
}

void SoftwareDevice::pushTarget(const RenderTarget& target) {
    TargetState t;
    t.target = target;
    if (target.storage) {
        t.color = target.storage->getColor()->getImage();
        auto& stencil = target.storage->cpuStencil();
        // Entries added here start at zero; a plane that already has the right size keeps its
        // contents until it is cleared.
        stencil.resize(
            static_cast<std::size_t>(target.width) * static_cast<std::size_t>(target.height), 0);
        t.stencil = stencil.data();
        // Pixel offsets are computed from the target's width, so an image of another size cannot
        // be used. Without one, drawing and clearing do nothing.
        if (!t.color || t.color->getWidth() != target.width ||
            t.color->getHeight() != target.height) {
            t.color = nullptr;
        }
    }
    // An empty world rectangle counts as 1 unit wide or high, which avoids a division by zero.
    float ww = target.world.size.width != 0.f ? target.world.size.width : 1.f;
    float wh = target.world.size.height != 0.f ? target.world.size.height : 1.f;
    // Pixel = world * scale + offset. If world x 100 to 300 maps to a viewport from 0 to 400, sx
    // is 2 and ox is -200, so world x 150 lands at pixel 100.
    t.sx = target.viewport.size.width / ww;
    t.sy = target.viewport.size.height / wh;
    t.ox = target.viewport.origin.x - target.world.origin.x * t.sx;
    t.oy = target.viewport.origin.y - target.world.origin.y * t.sy;
    _targets.push_back(std::move(t));
    _writingStencil = false;
}

void SoftwareDevice::popTarget() {
    if (_targets.empty()) {
        return;
    }
    if (_targets.back().target.storage) {
        // The drawing went straight into the image's bytes, so the texture has to be told about
        // it.
        _targets.back().target.storage->getColor()->markCpuContentChanged();
    }
    _targets.pop_back();
    _writingStencil = false;
}

// Covers the whole target whatever scissors or clips are open. The depth arguments are unused, as
// this device keeps no depth plane.
void SoftwareDevice::clear(bool color, const Color4F& rgba, bool /*depth*/, float /*depthValue*/,
                           bool stencil, int stencilValue) {
    if (_targets.empty() || !_targets.back().color) {
        return;
    }
    TargetState& t = _targets.back();
    if (color) {
        t.color->fill({toByte(rgba.r), toByte(rgba.g), toByte(rgba.b), toByte(rgba.a)});
    }
    if (stencil) {
        std::fill(t.stencil,
                  t.stencil + static_cast<std::size_t>(t.target.width) *
                                  static_cast<std::size_t>(t.target.height),
                  static_cast<std::uint8_t>(stencilValue));
    }
}

// Gives transparent black when there is no target or it has no image.
Color4B SoftwareDevice::readPixel(int x, int y) {
    if (_targets.empty() || !_targets.back().color) {
        return {0, 0, 0, 0};
    }
    return _targets.back().color->getPixel(x, y);
}

void SoftwareDevice::clipBegin(bool inverted, float alphaThreshold) {
    if (_targets.empty()) {
        return;
    }
    TargetState& t = _targets.back();
    std::uint8_t levels = activeLevels(t);
    Clip clip;
    // A stencil byte has room for 8 levels. A deeper clip is still put on the list, so that its
    // clipEnd() does not close an outer one.
    clip.active = levels < 8;
    t.clips.push_back(clip);
    if (!clip.active || !t.color) {
        return;
    }
    auto bit = static_cast<std::uint8_t>(1u << levels);
    std::size_t n =
        static_cast<std::size_t>(t.target.width) * static_cast<std::size_t>(t.target.height);
    // Prepares only this level's bit, which may hold marks of an earlier clip; the lower bits
    // belong to the clips around it. An ordinary clip starts with the bit clear and its shape sets
    // it, an inverted one the other way round.
    for (std::size_t i = 0; i < n; ++i) {
        t.stencil[i] = inverted ? static_cast<std::uint8_t>(t.stencil[i] | bit)
                                : static_cast<std::uint8_t>(t.stencil[i] & ~bit);
    }
    _writingStencil = true;
    _writeInverted = inverted;
    _alphaThreshold = alphaThreshold;
}

// Ends the marking; from here triangles draw colour where the stencil lets them.
void SoftwareDevice::clipContent() {
    _writingStencil = false;
    _alphaThreshold = 1.f;
}

void SoftwareDevice::clipEnd() {
    if (!_targets.empty() && !_targets.back().clips.empty()) {
        // With the clip gone its bit drops out of the content mask. The marks stay in the plane,
        // and clipBegin() resets them when that level is used again.
        _targets.back().clips.pop_back();
    }
    _writingStencil = false;
    _alphaThreshold = 1.f;
}

void SoftwareDevice::pushScissor(const Rect& world) {
    if (_targets.empty()) {
        return;
    }
    TargetState& t = _targets.back();
    RenderTarget::PixelBox box = t.target.pixelsOf(world);
    if (!t.scissors.empty()) {
        // Cutting to the enclosing box keeps the top entry complete by itself: 50 to 150 inside 0
        // to 100 becomes 50 to 100.
        box = box.within(t.scissors.back());
    }
    t.scissors.push_back(box);
}

// Scissors belong to their target, so a surplus pop is ignored and cannot reach those of the
// target below.
void SoftwareDevice::popScissor() {
    if (!_targets.empty() && !_targets.back().scissors.empty()) {
        _targets.back().scissors.pop_back();
    }
}

}  // namespace engine
