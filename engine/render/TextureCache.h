#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace engine {

class ImageDecodeWorker;

// Textures by key: a file path, or any key an image was added under (downloaded photos).
class TextureCache {
  public:
    static TextureCache* getInstance();

    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of the file, loading it on first use. Null when it cannot be decoded.
    Texture2D* addImage(const std::string& path);
    // Keeps a texture of the image under `key`; an existing entry of that key is kept
    // and returned instead.
    Texture2D* addImage(Image* image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;
    // The key a texture is cached under, or empty.
    std::string getTextureFilePath(const Texture2D* texture) const;
    // Decodes the picture's bytes off the main thread. Back on it (through the director's
    // main-thread queue), the texture replaces any entry under `key` and goes to `loaded`;
    // null goes there when the bytes do not decode within the caps, and nothing is kept.
    // Nothing is called after cancelDecode(id), or once the director is reset.
    using Loaded = std::function<void(Texture2D* texture)>;
    std::uint64_t addImageAsync(std::vector<char> bytes, const std::string& key, Loaded loaded);
    void cancelDecode(std::uint64_t id);
    std::size_t getPendingDecodeCount() const { return _decoding.size(); }
    bool removeTextureForKey(const std::string& key);
    void removeTexture(Texture2D* texture);
    // Drops every texture nothing else holds.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t getTextureCount() const { return _textures.size(); }

    // Pictures whose path starts with the prefix keep their CPU pixels once on the GPU
    // (stage patch sheets, map markers: what the hit test reads). Applies to those already
    // loaded too.
    void keepPixelsUnder(const std::string& pathPrefix);

  private:
    bool isKept(const std::string& path) const;
    void finishDecode(std::uint64_t id, Image* image);

    struct Decoding {
        std::string key;
        Loaded loaded;
    };

    std::unordered_map<std::string, RefPtr<Texture2D>> _textures;
    std::vector<std::string> _keptPrefixes;
    std::unordered_map<std::uint64_t, Decoding> _decoding;
    std::uint64_t _nextDecode = 1;
    // Expires with the cache, so decodes already queued for the main thread are dropped.
    std::shared_ptr<TextureCache*> _alive;
    // Last, so its thread stops before the rest goes.
    std::unique_ptr<ImageDecodeWorker> _decoder;
};

}  // namespace engine
