#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Textures by key: a file path, or any key an image was added under (downloaded photos).
class TextureCache {
  public:
    static TextureCache* getInstance();

    // The texture of the file, loading it on first use. Null when it cannot be decoded.
    Texture2D* addImage(const std::string& path);
    // Keeps a texture of the image under `key`; an existing entry of that key is kept
    // and returned instead.
    Texture2D* addImage(Image* image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;
    // The key a texture is cached under, or empty.
    std::string getTextureFilePath(const Texture2D* texture) const;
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

    std::unordered_map<std::string, RefPtr<Texture2D>> _textures;
    std::vector<std::string> _keptPrefixes;
};

}  // namespace engine
