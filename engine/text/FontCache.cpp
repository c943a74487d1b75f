/*
 * Keeps opened fonts alive and shares them between callers. The three lookups each resolve a file
 * and face, then meet in openCached(), which searches both maps before opening anything. Returned
 * pointers are borrowed: a caller that keeps a font must hold its own reference.
 */
#include "engine/text/FontCache.h"

#include "engine/render/Graphics.h"
#include "engine/text/FontLocator.h"

namespace engine {

FontCache::~FontCache() {
    _fonts.clear();
}

Font* FontCache::openCached(const std::string& file, int faceIndex, int size, int outline) {
    if (file.empty() || size <= 0) {
        return nullptr;
    }
    // Face 0 of a.ttf at size 24 with outline 2 gives "a.ttf#0#24#2".
    std::string key = file + "#" + std::to_string(faceIndex) + "#" + std::to_string(size) + "#" +
                      std::to_string(outline);
    auto it = _fonts.find(key);
    if (it != _fonts.end()) {
        return it->second.get();
    }
    // Remembered failures spare a repeated open for each later request.
    if (_failed.count(key)) {
        return nullptr;
    }
    RefPtr<Font> font = Font::open(file, size, faceIndex, outline);
    if (!font) {
        _failed[key] = true;
        return nullptr;
    }
    _fonts[key] = font;
    return font.get();
}

Font* FontCache::getFont(const std::string& path, int size, int outline, int faceIndex) {
    return openCached(Graphics::getInstance()->resolvePath(path), faceIndex, size, outline);
}

Font* FontCache::getSystemFont(const std::string& family, int size, int outline) {
    FontLocator::Match m = FontLocator::findFamily(family);
    return openCached(m.path, m.faceIndex, size, outline);
}

Font* FontCache::getFallbackFont(char32_t codepoint, int size, int outline) {
    FontLocator::Match m = FontLocator::findForCharacter(codepoint, std::string());
    Font* font = openCached(m.path, m.faceIndex, size, outline);
    // The locator returns a closest match, which may still lack the character, so the glyph is
    // checked here.
    return font && font->hasGlyph(codepoint) ? font : nullptr;
}

void FontCache::removeUnusedFonts() {
    for (auto it = _fonts.begin(); it != _fonts.end();) {
        // A count of 1 means that only this map still holds the font.
        it = it->second->getReferenceCount() == 1 ? _fonts.erase(it) : std::next(it);
    }
}

}  // namespace engine
