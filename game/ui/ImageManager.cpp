/*
 * Finds pictures through the shared texture cache, loading a path only on a miss, and wraps the
 * result in a new sprite.
 */
#include "ui/ImageManager.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"

engine::Texture2D* ImageManager::getTexture(const std::string& path) {
    auto* cache = engine::TextureCache::getInstance();
    if (engine::Texture2D* cached = cache->getTextureForKey(path)) {
        return cached;
    }
    if (engine::Texture2D* loaded = cache->addImage(path)) {
        return loaded;
    }
    // Nothing is stored here for the failed path, so the next call tries to load it again.
    return cache->addImage(DEFAULT_IMAGE);
}

engine::RefPtr<engine::Sprite> ImageManager::getSprite(const std::string& path) {
    engine::Texture2D* texture = getTexture(path);
    return texture ? engine::Sprite::createWithTexture(texture) : nullptr;
}
