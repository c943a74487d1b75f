/*
 * Forwards font opening to the installed opener, after turning away empty paths and sizes below
 * one.
 */
#include "engine/text/Font.h"

namespace engine {

Font::Opener Font::s_opener = nullptr;

RefPtr<Font> Font::open(const std::string& path, int size, int faceIndex, int outline) {
    if (path.empty() || size <= 0 || !s_opener) {
        return nullptr;
    }
    return s_opener(path, size, faceIndex, outline);
}

}  // namespace engine
