/*
 * Turns sprite-sheet property lists into named frames and keeps them for lookup. A load by path
 * reads the file under a size cap, works out and loads the texture, then hands the text to the
 * in-memory loader, which parses it and builds the frames according to the sheet's format number.
 * Frames are gathered in a local map first, so a sheet that yields none leaves the cache
 * untouched. Two maps share the state: name to frame, and source key to the names that source
 * supplied. The second map answers whether a sheet is loaded and drives removal by file.
 */
#include "engine/nodes/SpriteFrameCache.h"

#include <plist/plist.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Numbers of a "{{x,y},{w,h}}" or "{x,y}" string, in order.
std::vector<float> numbersIn(const std::string& text) {
    // Braces, commas and spaces are skipped, so "{{10,20},{30,40}}" gives 10, 20, 30, 40 whatever
    // the nesting.
    std::vector<float> out;
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float v = std::strtof(p, &end);
            // A lone sign or dot starts like a number but strtof consumes nothing; stepping over
            // it keeps the loop from standing still.
            if (end == p) {
                ++p;
                continue;
            }
            // An infinite or NaN value becomes 0 rather than being dropped, so the numbers after
            // it keep their positions.
            out.push_back(std::isfinite(v) ? v : 0.f);
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}

// A missing key and a value of another type both give an empty string, so callers test only for
// emptiness.
std::string stringOf(plist_t dict, const char* key) {
    plist_t node = plist_dict_get_item(dict, key);
    if (!node || plist_get_node_type(node) != PLIST_STRING) {
        return {};
    }
    // The library's copying getter aborts on a string with a NUL inside; a sheet from a pack
    // may hold anything, so read it by its length.
    std::uint64_t length = 0;
    const char* value = plist_get_string_ptr(node, &length);
    return value ? std::string(value, static_cast<std::size_t>(length)) : std::string();
}

// Reads a number that may be stored as a real, an integer or text; a missing key or any other type
// counts as 0.
float numberOf(plist_t dict, const char* key) {
    plist_t node = plist_dict_get_item(dict, key);
    if (!node) {
        return 0.f;
    }
    switch (plist_get_node_type(node)) {
        case PLIST_REAL: {
            double v = 0;
            plist_get_real_val(node, &v);
            return std::isfinite(v) ? static_cast<float>(v) : 0.f;
        }
        case PLIST_UINT: {
            std::uint64_t v = 0;
            plist_get_uint_val(node, &v);
            // The unsigned bits are read back as signed, so a stored -5, which arrives as 2^64 -
            // 5, becomes -5 again and not a huge positive number.
            return static_cast<float>(static_cast<std::int64_t>(v));
        }
        case PLIST_STRING:
            return std::strtof(stringOf(dict, key).c_str(), nullptr);
        default:
            return 0.f;
    }
}

bool boolOf(plist_t dict, const char* key) {
    plist_t node = plist_dict_get_item(dict, key);
    if (!node || plist_get_node_type(node) != PLIST_BOOLEAN) {
        return false;
    }
    std::uint8_t v = 0;
    plist_get_bool_val(node, &v);
    return v != 0;
}

// Fewer than four numbers give the zero rectangle, which the loader then drops because it has no
// area.
Rect rectOf(const std::string& text) {
    std::vector<float> n = numbersIn(text);
    return n.size() >= 4 ? Rect{n[0], n[1], n[2], n[3]} : Rect::ZERO;
}

Vec2 pointOf(const std::string& text) {
    std::vector<float> n = numbersIn(text);
    return n.size() >= 2 ? Vec2{n[0], n[1]} : Vec2::ZERO;
}

Size sizeOf(const std::string& text) {
    Vec2 p = pointOf(text);
    return {p.x, p.y};
}

// Keeps the final slash so a file name can be appended directly: "ui/hud.plist" gives "ui/", and
// "hud.plist" gives an empty string.
std::string directoryOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Sheets hold a few thousand frames at most, four levels deep; city packs carry them, so a
// file past these caps is refused before the parser (which recurses) ever sees it.
constexpr std::size_t kMaxSheetBytes = 8u << 20;
constexpr int kMaxSheetDepth = 32;

bool readFile(const std::string& path, std::string* out) {
    // Opening at the end lets tellg report the size, so an oversized file is refused before any
    // memory is set aside for it.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return false;
    }
    std::streamoff size = in.tellg();
    if (size < 0 || static_cast<std::uint64_t>(size) > kMaxSheetBytes) {
        return false;
    }
    out->resize(static_cast<std::size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(out->data(), size));
}

// The deepest nesting of dict and array elements in XML plist text, counted without parsing.
int nestingDepth(const std::string& text) {
    int depth = 0, deepest = 0;
    for (std::size_t i = text.find('<'); i != std::string::npos; i = text.find('<', i + 1)) {
        bool closing = i + 1 < text.size() && text[i + 1] == '/';
        std::size_t nameAt = i + (closing ? 2 : 1);
        // Only the start of the tag name is compared, so attributes after it do not matter and a
        // longer name with the same start is counted too.
        bool container =
            text.compare(nameAt, 4, "dict") == 0 || text.compare(nameAt, 5, "array") == 0;
        if (!container) {
            continue;
        }
        std::size_t end = text.find('>', nameAt);
        // A tag that is never closed ends the count with what was found so far.
        if (end == std::string::npos) {
            return deepest;
        }
        if (closing) {
            // Stray closing tags must not push the depth below zero, or they would hide nesting
            // that follows.
            depth = std::max(0, depth - 1);
        } else if (text[end - 1] != '/') {
            // Self-closing elements hold nothing and add no level: "<dict><array/></dict>" has
            // depth 1.
            deepest = std::max(deepest, ++depth);
        }
    }
    return deepest;
}

// Owns the parsed tree and frees it on every return path. Pass it by reference, since a copy would
// free the same tree twice.
struct PlistHolder {
    plist_t root = nullptr;
    ~PlistHolder() {
        if (root) {
            plist_free(root);
        }
    }
};

// Succeeds only when the root is a dictionary. The size is checked here as well as in readFile
// because text can also come straight from memory, and the cap keeps the 32-bit length cast exact.
bool parse(const std::string& text, PlistHolder& holder) {
    // Only XML sheets are read: their depth can be checked up front.
    if (text.empty() || text.size() > kMaxSheetBytes || text.compare(0, 6, "bplist") == 0 ||
        nestingDepth(text) > kMaxSheetDepth) {
        return false;
    }
    plist_from_memory(text.data(), static_cast<std::uint32_t>(text.size()), &holder.root);
    return holder.root && plist_get_node_type(holder.root) == PLIST_DICT;
}

// Prefers "realTextureFileName" and falls back to "textureFileName"; empty when the metadata has
// neither.
std::string textureNameOf(plist_t root) {
    plist_t meta = plist_dict_get_item(root, "metadata");
    if (!meta || plist_get_node_type(meta) != PLIST_DICT) {
        return {};
    }
    std::string name = stringOf(meta, "realTextureFileName");
    return name.empty() ? stringOf(meta, "textureFileName") : name;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    return Graphics::getInstance()->getSpriteFrameCache();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath) {
    return addSpriteFramesWithFile(plistPath, std::string());
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath,
                                               const std::string& texturePath) {
    // The path is compared as the caller wrote it, before resolving, so the same spelling must be
    // used to query or remove the sheet later.
    if (isSpriteFramesWithFileLoaded(plistPath)) {
        return true;
    }
    std::string text;
    if (!readFile(Graphics::getInstance()->resolvePath(plistPath), &text)) {
        return false;
    }
    std::string texFile = texturePath;
    // The sheet is parsed here just to find its texture; addSpriteFramesWithData parses the text
    // again for the frames.
    if (texFile.empty()) {
        PlistHolder holder;
        if (!parse(text, holder)) {
            return false;
        }
        std::string name = textureNameOf(holder.root);
        if (!name.empty()) {
            // The name is relative to the sheet: "ui/hud.plist" naming "main.png" loads
            // "ui/main.png".
            texFile = directoryOf(plistPath) + name;
        } else {
            // Without a name in the metadata the texture is taken to sit beside the sheet, so
            // "ui/hud.plist" leads to "ui/hud.png".
            auto dot = plistPath.find_last_of('.');
            texFile = (dot == std::string::npos ? plistPath : plistPath.substr(0, dot)) + ".png";
        }
    }
    Texture2D* texture = Graphics::getInstance()->getTextureCache()->addImage(texFile);
    if (!texture) {
        return false;
    }
    return addSpriteFramesWithData(text, texture, plistPath);
}

bool SpriteFrameCache::addSpriteFramesWithData(const std::string& plistText, Texture2D* texture,
                                               const std::string& sourceKey) {
    PlistHolder holder;
    if (!texture || !parse(plistText, holder)) {
        return false;
    }
    plist_t frames = plist_dict_get_item(holder.root, "frames");
    if (!frames || plist_get_node_type(frames) != PLIST_DICT) {
        return false;
    }
    // A sheet without metadata, or without a format entry, is read as format 0.
    int format = 0;
    plist_t meta = plist_dict_get_item(holder.root, "metadata");
    if (meta && plist_get_node_type(meta) == PLIST_DICT) {
        format = static_cast<int>(numberOf(meta, "format"));
    }
    if (format < 0 || format > 3) {
        return false;
    }
    std::unordered_map<std::string, RefPtr<SpriteFrame>> loaded;
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(frames, &iter);
    while (iter) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(frames, iter, &key, &value);
        // A null key marks the end of the dictionary; the iterator itself does not become null.
        if (!key) {
            break;
        }
        std::string name = key;
        // The library hands out an allocated copy of the key, which has to be freed once it is in
        // the string.
        std::free(key);
        if (!value || plist_get_node_type(value) != PLIST_DICT) {
            continue;
        }
        Rect rect;
        Vec2 offset;
        Size original;
        bool rotated = false;
        std::vector<std::string> aliases;
        // Format 0 keeps each number under its own key. The original size can carry a minus sign,
        // so only its magnitude is used.
        if (format == 0) {
            rect = {numberOf(value, "x"), numberOf(value, "y"), numberOf(value, "width"),
                    numberOf(value, "height")};
            offset = {numberOf(value, "offsetX"), numberOf(value, "offsetY")};
            original = {std::fabs(numberOf(value, "originalWidth")),
                        std::fabs(numberOf(value, "originalHeight"))};
        } else if (format == 1 || format == 2) {
            rect = rectOf(stringOf(value, "frame"));
            // The rotation flag is honoured from format 2 on; a format 1 frame is taken as upright
            // even if the key is present.
            rotated = format == 2 && boolOf(value, "rotated");
            offset = pointOf(stringOf(value, "offset"));
            original = sizeOf(stringOf(value, "sourceSize"));
        } else {
            Size spriteSize = sizeOf(stringOf(value, "spriteSize"));
            Rect textureRect = rectOf(stringOf(value, "textureRect"));
            // In format 3 the texture rectangle supplies only the position; width and height come
            // from "spriteSize".
            rect = {textureRect.origin.x, textureRect.origin.y, spriteSize.width,
                    spriteSize.height};
            offset = pointOf(stringOf(value, "spriteOffset"));
            original = sizeOf(stringOf(value, "spriteSourceSize"));
            rotated = boolOf(value, "textureRotated");
            plist_t list = plist_dict_get_item(value, "aliases");
            if (list && plist_get_node_type(list) == PLIST_ARRAY) {
                for (std::uint32_t i = 0; i < plist_array_get_size(list); ++i) {
                    plist_t item = plist_array_get_item(list, i);
                    if (item && plist_get_node_type(item) == PLIST_STRING) {
                        char* alias = nullptr;
                        plist_get_string_val(item, &alias);
                        if (alias) {
                            aliases.emplace_back(alias);
                        }
                        std::free(alias);
                    }
                }
            }
        }
        // A frame without area cannot be shown, so it is left out while the rest of the sheet
        // still loads.
        if (rect.size.width <= 0.f || rect.size.height <= 0.f) {
            continue;
        }
        // With no usable original size the frame counts as untrimmed.
        if (original.width <= 0.f || original.height <= 0.f) {
            original = rect.size;
        }
        auto frame = SpriteFrame::createWithTexture(texture, rect, rotated, offset, original);
        loaded[name] = frame;
        for (const std::string& alias : aliases) {
            // Aliases share one frame object, so a change made through one name shows under the
            // others.
            loaded[alias] = frame;
        }
    }
    std::free(iter);
    if (loaded.empty()) {
        return false;
    }
    // Creating this entry is what marks the source as loaded, so it must come after the check for
    // an empty result. A name already in the cache now points to the new frame.
    auto& names = _framesOfFile[sourceKey];
    for (auto& [name, frame] : loaded) {
        names.insert(name);
        _frames[name] = frame;
    }
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plistPath) const {
    return _framesOfFile.count(plistPath) > 0;
}

// Frames added by hand are not tied to a source; a null frame or an empty name is ignored.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame && !name.empty()) {
        _frames[name] = frame;
    }
}

// The pointer is borrowed: the cache holds the reference, so a caller that keeps the frame past
// its removal needs a RefPtr of its own.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = _frames.find(name);
    return it == _frames.end() ? nullptr : it->second.get();
}

// Only the name goes; the sheet it came from still counts as loaded.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    _frames.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistPath) {
    auto it = _framesOfFile.find(plistPath);
    if (it == _framesOfFile.end()) {
        return;
    }
    for (const std::string& name : it->second) {
        _frames.erase(name);
    }
    // Dropping the entry lets a later load read the sheet again instead of returning early.
    _framesOfFile.erase(it);
}

void SpriteFrameCache::removeSpriteFrames() {
    _frames.clear();
    _framesOfFile.clear();
}

}  // namespace engine
