/*
 * Implements the core's font interface with SDL_ttf. open() prepares a handle completely before
 * wrapping it in an object that closes it on destruction. Metric calls go straight to that handle,
 * while renderWhite() turns SDL's rendered surface into a plain coverage mask, so callers need no
 * SDL types.
 */
#include "engine/sdl/text/TtfFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

RefPtr<Font> TtfFont::open(const std::string& path, int size, int faceIndex, int outline) {
    if (path.empty() || size <= 0) {
        return nullptr;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        return nullptr;
    }
    TTF_Font* handle = TTF_OpenFontIndex(path.c_str(), size, faceIndex);
    if (!handle) {
        return nullptr;
    }
    if (outline > 0) {
        TTF_SetFontOutline(handle, outline);
    }
    TTF_SetFontHinting(handle, TTF_HINTING_LIGHT);
    return makeRef<TtfFont>(handle, path, size, outline);
}

TtfFont::~TtfFont() {
    if (_font && TTF_WasInit()) {
        TTF_CloseFont(_font);
    }
}

bool TtfFont::hasGlyph(char32_t codepoint) const {
    return TTF_GlyphIsProvided32(_font, static_cast<Uint32>(codepoint)) != 0;
}

int TtfFont::getLineSkip() const {
    return TTF_FontLineSkip(_font);
}

int TtfFont::getAscent() const {
    return TTF_FontAscent(_font);
}

int TtfFont::getHeight() const {
    return TTF_FontHeight(_font);
}

int TtfFont::measure(const std::string& utf8) const {
    if (utf8.empty()) {
        return 0;
    }
    int w = 0, h = 0;
    if (TTF_SizeUTF8(_font, utf8.c_str(), &w, &h) != 0) {
        return 0;
    }
    return w;
}

// Each failure returns the mask as it stands, with zero size and no bytes, so a caller looping
// over its height does nothing.
Font::Mask TtfFont::renderWhite(const std::string& utf8) const {
    Mask mask;
    if (utf8.empty()) {
        return mask;
    }
    SDL_Surface* glyphs =
        TTF_RenderUTF8_Blended(_font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) {
        return mask;
    }
    // Converting to one known 32-bit layout lets the copy below use fixed offsets: on a
    // little-endian machine the bytes are R, G, B, A.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) {
        return mask;
    }
    mask.width = rgba->w;
    mask.height = rgba->h;
    mask.alpha.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    const auto* px = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, which may exceed width * 4; the mask is packed with no
        // padding.
        const std::uint8_t* row =
            px + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch);
        std::uint8_t* out =
            mask.alpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w);
        for (int x = 0; x < rgba->w; ++x) {
            // The text is white throughout, so only alpha carries the shape; pixel 2 takes byte
            // 11.
            out[x] = row[x * 4 + 3];
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return mask;
}

}  // namespace engine
