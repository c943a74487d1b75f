/*
 * Opens a font file through SDL_ttf and answers metric, measuring and rendering calls from the
 * resulting handle. open() starts SDL_ttf on first need and sets outline and hinting before the
 * handle is stored, so later calls see one fixed configuration.
 */
#include "engine/sdl/text/Font.h"

#include <SDL_ttf.h>

namespace engine {

RefPtr<Font> Font::open(const std::string& path, int size, int faceIndex, int outline) {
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
    auto font = makeRef<Font>();
    font->_font = handle;
    font->_path = path;
    font->_size = size;
    font->_outline = outline;
    return font;
}

Font::~Font() {
    // Once SDL_ttf has been shut down the handle must not be passed to it, so it is then left
    // alone.
    if (_font && TTF_WasInit()) {
        TTF_CloseFont(_font);
    }
}

bool Font::hasGlyph(char32_t codepoint) const {
    return TTF_GlyphIsProvided32(_font, static_cast<Uint32>(codepoint)) != 0;
}

int Font::getLineSkip() const {
    return TTF_FontLineSkip(_font);
}

int Font::getAscent() const {
    return TTF_FontAscent(_font);
}

int Font::getHeight() const {
    return TTF_FontHeight(_font);
}

int Font::measure(const std::string& utf8) const {
    if (utf8.empty()) {
        return 0;
    }
    int w = 0, h = 0;
    // Text that cannot be measured counts as zero wide, the same as empty text.
    if (TTF_SizeUTF8(_font, utf8.c_str(), &w, &h) != 0) {
        return 0;
    }
    return w;
}

SDL_Surface* Font::renderWhite(const std::string& utf8) const {
    if (utf8.empty()) {
        return nullptr;
    }
    return TTF_RenderUTF8_Blended(_font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
}

}  // namespace engine
