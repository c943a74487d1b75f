/*
 * Maps string keys to shared textures, loading from files or taking decoded images. The cache
 * holds a reference to each texture and returns plain pointers, so a caller that needs one beyond
 * its removal must hold its own reference. Asynchronous decodes are tracked by id in _decoding;
 * the worker's result is posted to the main thread queue, where finishDecode stores the texture
 * and runs the callback.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Scheduler.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageDecodeWorker.h"
#include "engine/scene/Director.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    return Graphics::getInstance()->getTextureCache();
}

TextureCache::TextureCache() : _alive(std::make_shared<TextureCache*>(this)) {}

TextureCache::~TextureCache() {
    _decoder.reset();
    // A completion that runs after this finds the weak pointer empty and does nothing.
    _alive.reset();
}

std::uint64_t TextureCache::addImageAsync(std::vector<char> bytes, const std::string& key,
                                          Loaded loaded) {
    if (!_decoder) {
        _decoder = std::make_unique<ImageDecodeWorker>();
    }
    std::uint64_t id = _nextDecode++;
    // Registered before the submit, so the entry exists whenever the result arrives. Ids rather
    // than keys track requests, so two decodes for one key stay separate and the later to finish
    // wins.
    _decoding.emplace(id, Decoding{key, std::move(loaded)});
    // Taken here, on the main thread: the worker never reaches for the director.
    std::shared_ptr<MainThreadQueue> queue =
        Director::getInstance()->getScheduler()->getMainThreadQueue();
    std::weak_ptr<TextureCache*> alive = _alive;
    _decoder->submit(std::move(bytes), [queue, alive, id](RefPtr<Image> image) {
        // Moved, never copied: the picture's count is touched by one thread at a time.
        queue->post([alive, id, image = std::move(image)] {
            if (auto cache = alive.lock()) {
                (*cache)->finishDecode(id, image.get());
            }
        });
    });
    return id;
}

void TextureCache::cancelDecode(std::uint64_t id) {
    // The decode itself is not stopped; its result finds no entry and is dropped, and the callback
    // never runs.
    _decoding.erase(id);
}

void TextureCache::finishDecode(std::uint64_t id, Image* image) {
    auto it = _decoding.find(id);
    if (it == _decoding.end()) {
        return;  // cancelled meanwhile
    }
    // Moved out and erased before the callback runs, so the callback may start or cancel decodes
    // without disturbing this entry.
    Decoding done = std::move(it->second);
    _decoding.erase(it);
    Texture2D* texture = nullptr;
    if (image && !done.key.empty()) {
        // The old entry has to go first, or addImage would return it and ignore the new picture. A
        // failed decode leaves the old texture cached and passes null to the callback.
        removeTextureForKey(done.key);
        texture = addImage(image, done.key);
    }
    if (done.loaded) {
        done.loaded(texture);
    }
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    auto it = _textures.find(path);
    if (it != _textures.end()) {
        return it->second.get();
    }
    // The cache key stays the path as given, while the resolved file goes to the texture for
    // decoding again. Failures are not stored, so a later call tries again.
    std::string file = Graphics::getInstance()->resolvePath(path);
    RefPtr<Image> image = Image::createFromFile(file);
    if (!image) {
        return nullptr;
    }
    RefPtr<Texture2D> texture = Texture2D::createWithImage(image);
    if (!texture) {
        return nullptr;
    }
    texture->setSourceFile(std::move(file));
    texture->setKeepsPixels(isKept(path));
    _textures[path] = texture;
    return texture.get();
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (key.empty()) {
        return nullptr;
    }
    auto it = _textures.find(key);
    // An existing key wins and the given image is ignored.
    if (it != _textures.end()) {
        return it->second.get();
    }
    RefPtr<Texture2D> texture = Texture2D::createWithImage(image);
    if (!texture) {
        return nullptr;
    }
    _textures[key] = texture;
    return texture.get();
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = _textures.find(key);
    return it == _textures.end() ? nullptr : it->second.get();
}

std::string TextureCache::getTextureFilePath(const Texture2D* texture) const {
    for (const auto& [key, value] : _textures) {
        if (value.get() == texture) {
            return key;
        }
    }
    return {};
}

bool TextureCache::removeTextureForKey(const std::string& key) {
    return _textures.erase(key) > 0;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = _textures.begin(); it != _textures.end();) {
        it = it->second.get() == texture ? _textures.erase(it) : std::next(it);
    }
}

void TextureCache::removeUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A count of 1 means the cache is the last holder.
        it = it->second->getReferenceCount() == 1 ? _textures.erase(it) : std::next(it);
    }
}

void TextureCache::removeAllTextures() {
    _textures.clear();
}

void TextureCache::keepPixelsUnder(const std::string& pathPrefix) {
    // A prefix already covered by a shorter one adds nothing: after "ui/", "ui/icons/" is skipped.
    if (pathPrefix.empty() || isKept(pathPrefix)) {
        return;
    }
    _keptPrefixes.push_back(pathPrefix);
    // Textures cached earlier need the flag set here, as addImage checks the prefixes just once,
    // on loading.
    for (auto& [key, texture] : _textures) {
        if (key.compare(0, pathPrefix.size(), pathPrefix) == 0) {
            texture->setKeepsPixels(true);
        }
    }
}

bool TextureCache::isKept(const std::string& path) const {
    for (const std::string& prefix : _keptPrefixes) {
        // Compares plain text, not folders: "ui" also matches "uikit.png".
        if (path.compare(0, prefix.size(), prefix) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
