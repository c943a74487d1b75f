// Sprite-sheet descriptions (XML or binary property lists) over a small texture.
#include "FuzzSupport.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made on the first run and held by the static pointer, so later runs share it.
    static engine::RefPtr<engine::Texture2D> texture = engine::Texture2D::create(64, 64);
    auto* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithData(std::string(reinterpret_cast<const char*>(data), size),
                                   texture.get(), "fuzz.plist");
    // The same name as in the call above, so frames do not pile up in the shared cache.
    cache->removeSpriteFramesFromFile("fuzz.plist");
    return 0;
}
