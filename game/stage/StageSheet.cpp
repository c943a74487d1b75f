/*
 * Looks stage pictures up by path, first among the cached sheet frames, then as separate images.
 * Each lookup goes through frameOf, which loads the sheet on demand, so callers need no call
 * order. A null frame is the signal to fall back.
 */
#include "stage/StageSheet.h"

#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "ui/ImageManager.h"

namespace {

engine::SpriteFrame* frameOf(const std::string& path) {
    StageSheet::load();
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(path);
}

}  // namespace

// The cache is asked every time instead of a flag kept here, so repeated calls from frameOf add
// the sheet only while the cache reports it absent.
void StageSheet::load() {
    auto* cache = engine::SpriteFrameCache::getInstance();
    if (!cache->isSpriteFramesWithFileLoaded(SHEET)) {
        cache->addSpriteFramesWithFile(SHEET);
    }
}

engine::RefPtr<engine::Sprite> StageSheet::getSprite(const std::string& path) {
    if (engine::SpriteFrame* frame = frameOf(path)) {
        return engine::Sprite::createWithSpriteFrame(frame);
    }
    return ImageManager::getSprite(path);
}

engine::RefPtr<engine::Scale9Sprite> StageSheet::getScale9Sprite(const std::string& path,
                                                                 const engine::Rect& capInsets) {
    if (engine::SpriteFrame* frame = frameOf(path)) {
        return engine::Scale9Sprite::createWithSpriteFrame(frame, capInsets);
    }
    return engine::Scale9Sprite::create(path, capInsets);
}

// A null sprite is ignored, before any sheet load.
void StageSheet::setPicture(engine::Sprite* sprite, const std::string& path) {
    if (!sprite) {
        return;
    }
    if (engine::SpriteFrame* frame = frameOf(path)) {
        sprite->setSpriteFrame(frame);
    } else {
        sprite->setTexture(ImageManager::getTexture(path));
    }
}
