/*
 * Turns a family name or a character into a font file and face index by asking fontconfig for its
 * closest match. Both lookups build a pattern, pass it to matchPattern() and keep the answer in a
 * map that lasts for the process, so a repeated question costs no second search.
 */
#include "engine/text/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <utility>

namespace engine {

namespace {

// Takes ownership of the pattern and destroys it on each path, so callers must not use it
// afterwards.
FontLocator::Match matchPattern(FcPattern* pattern) {
    FontLocator::Match out;
    if (!FcInit()) {
        FcPatternDestroy(pattern);
        return out;
    }
    // Configuration rules and defaults have to be filled in before the match, which compares
    // complete patterns.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!found) {
        return out;
    }
    // The string belongs to the found pattern, so it is copied into the result before that pattern
    // is destroyed.
    FcChar8* file = nullptr;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch && file) {
        out.path = reinterpret_cast<const char*>(file);
    }
    int index = 0;
    if (FcPatternGetInteger(found, FC_INDEX, 0, &index) == FcResultMatch) {
        out.faceIndex = index;
    }
    FcPatternDestroy(found);
    return out;
}

}  // namespace

FontLocator::Match FontLocator::findFamily(const std::string& family) {
    static std::map<std::string, Match> cache;
    auto it = cache.find(family);
    if (it != cache.end()) {
        return it->second;
    }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(
        pattern, FC_FAMILY,
        reinterpret_cast<const FcChar8*>(family.empty() ? "sans-serif" : family.c_str()));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    Match m = matchPattern(pattern);
    // An empty result is stored as well, so a failed search is not repeated.
    cache[family] = m;
    return m;
}

FontLocator::Match FontLocator::findForCharacter(char32_t codepoint, const std::string& family) {
    static std::map<std::pair<char32_t, std::string>, Match> cache;
    auto key = std::make_pair(codepoint, family);
    auto it = cache.find(key);
    if (it != cache.end()) {
        return it->second;
    }
    FcPattern* pattern = FcPatternCreate();
    if (!family.empty()) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    }
    FcCharSet* set = FcCharSetCreate();
    FcCharSetAddChar(set, static_cast<FcChar32>(codepoint));
    FcPatternAddCharSet(pattern, FC_CHARSET, set);
    // The pattern holds its own reference to the set, so this drops only the local one.
    FcCharSetDestroy(set);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    Match m = matchPattern(pattern);
    cache[key] = m;
    return m;
}

}  // namespace engine
