/*
 * Draws text by laying it out, painting it into one picture with shadow, outline and fill, and
 * showing that picture as a quad. Changes that can alter line breaks or size go through
 * relayout(), which also marks the picture dirty; changes to colour, shadow or alignment only mark
 * it. The picture is made by updateTexture(), when draw() or a texture getter next needs it, and
 * lives in a shared atlas slot or in a texture of its own. The layout and block size stored by
 * relayout() must match the font size that painting uses.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"

namespace engine {

namespace {

constexpr int kMaxTextureSide = 8192;

// Merges one run's coverage into the mask with its top left corner at ox, oy, which may be
// negative; pixels outside the mask are skipped. Taking the larger value keeps overlapping glyphs
// from wiping each other out or overflowing a byte.
void blitAlpha(std::vector<std::uint8_t>& mask, int mw, int mh, const Font::Mask& glyphs, int ox,
               int oy) {
    for (int y = 0; y < glyphs.height; ++y) {
        int ty = oy + y;
        if (ty < 0 || ty >= mh) {
            continue;
        }
        const std::uint8_t* row = glyphs.alpha.data() + static_cast<std::size_t>(y) *
                                                            static_cast<std::size_t>(glyphs.width);
        for (int x = 0; x < glyphs.width; ++x) {
            int tx = ox + x;
            if (tx < 0 || tx >= mw) {
                continue;
            }
            std::uint8_t& m = mask[static_cast<std::size_t>(ty) * static_cast<std::size_t>(mw) +
                                   static_cast<std::size_t>(tx)];
            m = std::max(m, row[x]);
        }
    }
}

// Two box passes each way: close to a Gaussian of the given radius.
std::vector<float> blur(const std::vector<float>& src, int w, int h, int radius) {
    std::vector<float> a = src;
    if (radius <= 0) {
        return a;
    }
    std::vector<float> b(a.size());
    // Radius 2 averages 5 samples. The divisor stays 5 at the borders too, where missing samples
    // count as empty, so coverage fades towards the edge.
    float norm = 1.f / static_cast<float>(2 * radius + 1);
    for (int pass = 0; pass < 2; ++pass) {
        // Rows go from a into b and columns from b back into a, so each pass ends with its result
        // in a.
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float sum = 0.f;
                for (int k = -radius; k <= radius; ++k) {
                    int xx = x + k;
                    if (xx >= 0 && xx < w) {
                        sum += a[static_cast<std::size_t>(y * w + xx)];
                    }
                }
                b[static_cast<std::size_t>(y * w + x)] = sum * norm;
            }
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float sum = 0.f;
                for (int k = -radius; k <= radius; ++k) {
                    int yy = y + k;
                    if (yy >= 0 && yy < h) {
                        sum += b[static_cast<std::size_t>(yy * w + x)];
                    }
                }
                a[static_cast<std::size_t>(y * w + x)] = sum * norm;
            }
        }
    }
    return a;
}

}  // namespace

RefPtr<Label> Label::create() {
    return createWith(&Label::init);
}

RefPtr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile,
                                   float fontSize, const Size& dimensions, TextHAlignment hAlign,
                                   TextVAlignment vAlign) {
    return createWith(&Label::initWithFont, text, fontFile, false, fontSize, dimensions, hAlign,
                      vAlign);
}

RefPtr<Label> Label::createWithTTF(const TTFConfig& config, const std::string& text,
                                   TextHAlignment hAlign, int maxLineWidth) {
    RefPtr<Label> label = createWithTTF(text, config.fontFilePath, config.fontSize, Size::ZERO,
                                        hAlign, TextVAlignment::TOP);
    if (label) {
        if (config.outlineSize > 0) {
            label->enableOutline(label->getEffectColor(), config.outlineSize);
        }
        if (maxLineWidth > 0) {
            label->setMaxLineWidth(static_cast<float>(maxLineWidth));
        }
    }
    return label;
}

RefPtr<Label> Label::createWithSystemFont(const std::string& text, const std::string& font,
                                          float fontSize, const Size& dimensions,
                                          TextHAlignment hAlign, TextVAlignment vAlign) {
    return createWith(&Label::initWithFont, text, font, true, fontSize, dimensions, hAlign, vAlign);
}

bool Label::init() {
    return initWithFont("", "", true, 12.f, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
}

bool Label::initWithFont(const std::string& text, const std::string& fontOrFile, bool system,
                         float fontSize, const Size& dimensions, TextHAlignment hAlign,
                         TextVAlignment vAlign) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _font.system = system;
    if (system) {
        _font.family = fontOrFile;
    } else {
        _font.file = fontOrFile;
    }
    // Rounded to whole pixels and never below 1: 12.5 becomes 13 and 0.3 becomes 1. Later code
    // divides by _fontSize, so it must not be zero.
    _fontSize = std::max(1, static_cast<int>(std::lround(fontSize)));
    _font.size = _fontSize;
    _dimensions = dimensions;
    _hAlign = hAlign;
    _vAlign = vAlign;
    _text = text;
    // Checked before any layout, so a label whose font cannot be opened fails to initialise.
    if (!TextLayout::primaryFont(_font, 0)) {
        return false;
    }
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    // Setting the same text again keeps the layout and the picture.
    if (text == _text) {
        return;
    }
    _text = text;
    relayout();
}

void Label::setTTFConfig(const TTFConfig& config) {
    _font.system = false;
    _font.file = config.fontFilePath;
    _fontSize = std::max(1, static_cast<int>(std::lround(config.fontSize)));
    _outline = std::max(0, config.outlineSize);
    relayout();
}

Label::TTFConfig Label::getTTFConfig() const {
    return {_font.file, static_cast<float>(_fontSize), _outline};
}

void Label::setFontFile(const std::string& fontFile) {
    _font.system = false;
    _font.file = fontFile;
    relayout();
}

void Label::setSystemFontName(const std::string& family) {
    _font.system = true;
    _font.family = family;
    relayout();
}

void Label::setFontSize(float size) {
    _fontSize = std::max(1, static_cast<int>(std::lround(size)));
    relayout();
}

void Label::setTextColor(const Color4B& color) {
    _textColor = color;
    // The colour is painted into the picture but has no effect on line breaks or size, so no new
    // layout is needed.
    _textureDirty = true;
}

void Label::enableOutline(const Color4B& color, int width) {
    _outlineColor = color;
    // A width of zero or less changes the colour and keeps the present outline width;
    // disableOutline() is what removes it.
    if (width > 0) {
        _outline = width;
    }
    relayout();
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    _shadow = true;
    _shadowColor = color;
    _shadowOffset = offset;
    _shadowBlur = std::max(0, blurRadius);
    // The shadow only adds margins around the picture. The content size stays the same, so the
    // layout is kept.
    _textureDirty = true;
}

void Label::disableEffect() {
    _shadow = false;
    _outline = 0;
    relayout();
}

void Label::disableOutline() {
    _outline = 0;
    relayout();
}

void Label::disableShadow() {
    _shadow = false;
    _textureDirty = true;
}

void Label::setHorizontalAlignment(TextHAlignment a) {
    _hAlign = a;
    // Lines move inside the same box, so only the picture is out of date.
    _textureDirty = true;
}

void Label::setVerticalAlignment(TextVAlignment a) {
    _vAlign = a;
    _textureDirty = true;
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    _hAlign = h;
    _vAlign = v;
    _textureDirty = true;
}

void Label::setDimensions(float width, float height) {
    _dimensions = {std::max(0.f, width), std::max(0.f, height)};
    relayout();
}

void Label::setMaxLineWidth(float width) {
    _maxLineWidth = std::max(0.f, width);
    relayout();
}

void Label::setLineHeight(float height) {
    _lineHeight = std::max(0.f, height);
    relayout();
}

float Label::getLineHeight() const {
    return _usedLineHeight;
}

void Label::setOverflow(Overflow overflow) {
    _overflow = overflow;
    relayout();
}

// Lays the text out at a trial size without changing the label, so relayout() can try several
// sizes. The block receives the space needed, outline included.
TextLayout::Result Label::layoutAt(int size, Size* block) const {
    FontDesc desc = _font;
    desc.size = size;
    // An explicit maximum line width wins over the box width; with neither set, wrap stays 0.
    float wrap = _maxLineWidth > 0.f ? _maxLineWidth : _dimensions.width;
    if (wrap > 0.f) {
        // The outline takes room on both sides: a width of 200 with outline 3 leaves 194 for the
        // glyphs. At least 1 is kept, because 0 stands for no width limit here.
        wrap = std::max(1.f, wrap - 2.f * static_cast<float>(_outline));
    }
    TextLayout::Result r = TextLayout::layout(desc, _text, wrap);
    // A custom line height shrinks along with the font: 30 set for size 20 becomes 15 at size 10.
    float lineH = _lineHeight > 0.f
                      ? _lineHeight * static_cast<float>(size) / static_cast<float>(_fontSize)
                      : static_cast<float>(r.lineSkip);
    if (r.lines.empty()) {
        *block = Size::ZERO;
    } else {
        *block = {static_cast<float>(r.maxWidth + 2 * _outline),
                  lineH * static_cast<float>(r.lines.size()) + 2.f * static_cast<float>(_outline)};
    }
    return r;
}

void Label::relayout() {
    int size = _fontSize;
    Size block;
    TextLayout::Result r = layoutAt(size, &block);
    auto fits = [this](const Size& b) {
        return b.height <= _dimensions.height && b.width <= _dimensions.width;
    };
    // Shrinking needs both box sides set, since a side of 0 means that the box follows the text.
    if (_overflow == Overflow::SHRINK && _dimensions.width > 0.f && _dimensions.height > 0.f &&
        size > 1 && !fits(block)) {
        // The largest size that fits, found by halving the range; size 1 when none does.
        int lo = 1, hi = size - 1;
        // The full size has just failed, so the search stops one below it. From 20 the range is
        // 1..19 and 10 is tried first; if that fits, 11..19 remains and 15 is next. This relies on
        // smaller sizes fitting whenever a larger one does.
        size = 1;
        while (lo <= hi) {
            int mid = lo + (hi - lo) / 2;
            Size probe;
            TextLayout::Result tried = layoutAt(mid, &probe);
            if (fits(probe)) {
                size = mid;
                r = std::move(tried);
                block = probe;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        // No trial fitted, so r and block still describe the full size; they are made again to
        // agree with size 1.
        if (size == 1 && !fits(block)) {
            r = layoutAt(1, &block);
        }
    }
    // Only the font description takes the reduced size. _fontSize keeps the requested one, so the
    // next layout starts from it and text can grow back.
    _font.size = size;
    _layout = std::move(r);
    _block = block;
    _lineCount = static_cast<int>(_layout.lines.size());
    _usedLineHeight = _lineHeight > 0.f
                          ? _lineHeight * static_cast<float>(size) / static_cast<float>(_fontSize)
                          : static_cast<float>(_layout.lineSkip);
    Size content{_dimensions.width > 0.f ? _dimensions.width : block.width,
                 _dimensions.height > 0.f ? _dimensions.height : block.height};
    // The box width still decides the wrapping, but the height follows the lines even when a
    // height was set.
    if (_overflow == Overflow::RESIZE_HEIGHT && _dimensions.width > 0.f) {
        content.height = block.height;
    }
    Node::setContentSize(content);
    _textureDirty = true;
}

Texture2D* Label::getTexture() {
    // Builds the picture at once, whereas draw() may put it off.
    if (_textureDirty) {
        updateTexture();
    }
    return _slot ? _slot->getTexture() : _texture.get();
}

Rect Label::getTextureRect() {
    // Has to come before _slot is read, because a rebuild replaces the slot.
    Texture2D* texture = getTexture();
    if (_slot) {
        return _slot->getRect();
    }
    return texture ? Rect{Vec2::ZERO, texture->getContentSize()} : Rect::ZERO;
}

void Label::updateTexture() {
    // Cleared before the early returns, so text with nothing to show is not tried again until
    // something changes.
    _textureDirty = false;
    _texture.reset();
    _slot.reset();
    if (_layout.lines.empty() || !_layout.ok) {
        return;
    }
    const Size& cs = getContentSize();
    int blurR = _shadow ? _shadowBlur : 0;
    float dx = _shadow ? _shadowOffset.width : 0.f;
    float dy = _shadow ? _shadowOffset.height : 0.f;
    // Margins hold the part of the shadow that leaves the box. Blur 4 with offset 3, 2 gives left
    // 1, right 7, top 6 and bottom 2; a positive offset height points up.
    float mL = std::max(0.f, static_cast<float>(blurR) - dx);
    float mR = std::max(0.f, static_cast<float>(blurR) + dx);
    float mT = std::max(0.f, static_cast<float>(blurR) + dy);
    float mB = std::max(0.f, static_cast<float>(blurR) - dy);
    // The left and top margins shift the text itself, so they are made whole to keep glyphs on the
    // pixel grid.
    mL = std::ceil(mL);
    mT = std::ceil(mT);
    int W = static_cast<int>(std::ceil(cs.width + mL + mR));
    int H = static_cast<int>(std::ceil(cs.height + mT + mB));
    if (W <= 0 || H <= 0) {
        return;
    }
    // Past what one texture holds, the text is clamped to its first part, never dropped.
    W = std::min(W, kMaxTextureSide);
    H = std::min(H, kMaxTextureSide);
    auto n = static_cast<std::size_t>(W) * static_cast<std::size_t>(H);
    std::vector<std::uint8_t> textMask(n, 0), outlineMask(_outline > 0 ? n : 0, 0);
    Font* primary = TextLayout::primaryFont(_font, 0);
    float lineH = _usedLineHeight;
    float y0 = 0.f;
    // A block taller than its box gives a negative y0, and blitAlpha() cuts off what falls outside
    // the picture.
    if (_vAlign == TextVAlignment::CENTER) {
        y0 = std::floor((cs.height - _block.height) * 0.5f);
    } else if (_vAlign == TextVAlignment::BOTTOM) {
        y0 = cs.height - _block.height;
    }
    for (std::size_t i = 0; i < _layout.lines.size(); ++i) {
        const TextLayout::Line& line = _layout.lines[i];
        float lineW = static_cast<float>(line.width + 2 * _outline);
        float x0 = 0.f;
        if (_hAlign == TextHAlignment::CENTER) {
            x0 = std::floor((cs.width - lineW) * 0.5f);
        } else if (_hAlign == TextHAlignment::RIGHT) {
            x0 = cs.width - lineW;
        }
        // Centres the font's height in its line: a line height of 30 with a font height of 20
        // starts the glyphs 5 pixels down.
        float top = y0 + static_cast<float>(i) * lineH +
                    std::floor((lineH - static_cast<float>(_layout.fontHeight)) * 0.5f);
        for (const TextLayout::Run& run : line.runs) {
            // A fallback font may have another ascent, so its run is moved to share the baseline:
            // 20 for the primary and 16 for the run lowers it by 4.
            int ty = static_cast<int>(mT + top) +
                     (primary ? primary->getAscent() - run.font->getAscent() : 0);
            int tx = static_cast<int>(mL + x0) + run.x;
            // The outlined glyphs reach _outline pixels further on each side, so the fill is moved
            // in by that much to sit in their middle.
            blitAlpha(textMask, W, H, run.font->renderWhite(run.text), tx + _outline,
                      ty + _outline);
            if (_outline > 0) {
                Font* of = TextLayout::outlineFontFor(run.font, _font, _outline);
                // Without an outline font the run still shows its fill.
                if (of) {
                    blitAlpha(outlineMask, W, H, of->renderWhite(run.text), tx, ty);
                }
            }
        }
    }
    std::vector<float> shadow;
    int sdx = static_cast<int>(std::lround(dx));
    int sdy = static_cast<int>(std::lround(dy));
    if (_shadow) {
        std::vector<float> cover(n);
        for (std::size_t i = 0; i < n; ++i) {
            // The shadow is cast by fill and outline together, so the stronger coverage of the two
            // is taken.
            cover[i] =
                std::max(textMask[i], _outline > 0 ? outlineMask[i] : std::uint8_t{0}) / 255.f;
        }
        shadow = blur(cover, W, H, blurR);
    }
    RefPtr<Image> image = Image::create(W, H);
    if (!image) {
        return;
    }
    std::uint8_t* out = image->getData();
    auto c01 = [](std::uint8_t v) { return v / 255.f; };
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(W) +
                            static_cast<std::size_t>(x);
            float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
            if (_shadow) {
                // Reads back from the target pixel to its source. With offset 3, -2, pixel 10, 10
                // takes shadow pixel 7, 8, which puts the shadow 3 right and 2 down. The vertical
                // sign is turned because rows run downwards.
                int sx = x - sdx;
                int sy = y + sdy;
                if (sx >= 0 && sy >= 0 && sx < W && sy < H) {
                    float s = shadow[static_cast<std::size_t>(sy) * static_cast<std::size_t>(W) +
                                     static_cast<std::size_t>(sx)] *
                              c01(_shadowColor.a);
                    // Colours are multiplied by alpha from here on, which lets each later layer be
                    // laid over with the same formula for all four channels.
                    r = c01(_shadowColor.r) * s;
                    g = c01(_shadowColor.g) * s;
                    b = c01(_shadowColor.b) * s;
                    a = s;
                }
            }
            if (_outline > 0) {
                float o = c01(outlineMask[i]) * c01(_outlineColor.a);
                r = c01(_outlineColor.r) * o + r * (1.f - o);
                g = c01(_outlineColor.g) * o + g * (1.f - o);
                b = c01(_outlineColor.b) * o + b * (1.f - o);
                a = o + a * (1.f - o);
            }
            // The fill goes on last, over outline and shadow. With t at 0.5 over an alpha of 0.4,
            // the result is 0.5 + 0.4 * 0.5 = 0.7.
            float t = c01(textMask[i]) * c01(_textColor.a);
            r = c01(_textColor.r) * t + r * (1.f - t);
            g = c01(_textColor.g) * t + g * (1.f - t);
            b = c01(_textColor.b) * t + b * (1.f - t);
            a = t + a * (1.f - t);
            std::uint8_t* p = out + i * 4;
            // Each blend keeps the channels within 0..1, so the rounded values fit a byte.
            p[0] = static_cast<std::uint8_t>(std::lround(r * 255.f));
            p[1] = static_cast<std::uint8_t>(std::lround(g * 255.f));
            p[2] = static_cast<std::uint8_t>(std::lround(b * 255.f));
            p[3] = static_cast<std::uint8_t>(std::lround(a * 255.f));
        }
    }
    // Most text goes on the shared atlas, so labels batch with each other.
    _slot = Graphics::getInstance()->getTextureAtlas()->add(*image);
    // When the atlas gives no slot, the label keeps a texture of its own.
    if (!_slot) {
        _texture = Texture2D::createWithImage(image);
    }
    // Places the picture in label coordinates, where y points up. Height 40 with margins 6 above
    // and 2 below gives H 48 and a bottom edge at -2. When H was clamped the top edge stays put
    // and the lower part is lost.
    _textureRect = {-mL, cs.height + mT - static_cast<float>(H), static_cast<float>(W),
                    static_cast<float>(H)};
    // Remembered so that draw() can place this picture correctly if the size changes before a new
    // one is made.
    _pictureAnchor = getAnchorPointInPoints();
}

void Label::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t) {
    if (!renderer) {
        return;
    }
    // A label that still has its previous picture waits for a later frame once this frame
    // has made its share of pictures; a new one is made at once.
    if (_textureDirty) {
        const Size& cs = getContentSize();
        auto pixels = static_cast<std::size_t>(std::max(0.f, cs.width) * std::max(0.f, cs.height));
        bool mayWait = _slot || _texture;
        // spendFrameWork() stands first so that it is called for labels that cannot wait as well.
        if (Graphics::getInstance()->spendFrameWork(pixels) || !mayWait) {
            updateTexture();
        }
    }
    // Read directly, because getTexture() would force the rebuild that may just have been put off.
    Texture2D* texture = _slot ? _slot->getTexture() : _texture.get();
    if (!texture) {
        return;
    }
    float u1 = 0.f, v1 = 0.f, u2 = 1.f, v2 = 1.f;
    if (_slot) {
        const Rect& r = _slot->getRect();
        auto w = static_cast<float>(texture->getPixelsWide());
        auto h = static_cast<float>(texture->getPixelsHigh());
        // The slot's pixel rectangle becomes a fraction of the whole atlas: 64..128 in a width of
        // 1024 gives 0.0625..0.125.
        u1 = r.getMinX() / w;
        u2 = r.getMaxX() / w;
        v1 = r.getMinY() / h;
        v2 = r.getMaxY() / h;
    }
    // A picture kept from before a change of size stays where it was drawn.
    Vec2 shift = getAnchorPointInPoints() - _pictureAnchor;
    Quad q;
    // If the anchor has moved from 50 to 60 since the picture was made, the old picture is drawn
    // 10 further along.
    float x1 = _textureRect.getMinX() + shift.x, x2 = _textureRect.getMaxX() + shift.x;
    float y1 = _textureRect.getMinY() + shift.y, y2 = _textureRect.getMaxY() + shift.y;
    // The bottom corners take v2, because the picture's first row is the top of the text.
    q.bl = {x1, y1, vertexColor(), u1, v2};
    q.br = {x2, y1, vertexColor(), u2, v2};
    q.tl = {x1, y2, vertexColor(), u1, v1};
    q.tr = {x2, y2, vertexColor(), u2, v1};
    renderer->addQuad(getGlobalZOrder(), drawState(texture), q, transform);
}

}  // namespace engine
